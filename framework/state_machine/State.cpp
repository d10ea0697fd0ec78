/*
 * Resolves the two random-pick animation values to a variant, then sends the result to the
 * animator as a float.
 */
#include "framework/state_machine/State.h"

#include "engine/core/Random.h"

namespace Resources::MUtils::StateMachine {

void State::SetAnimation(AnimationState state) {
    if (state == AnimationState::Looking) {
        state =
            Engine::Random::Value() > 0.5f ? AnimationState::Looking1 : AnimationState::Looking2;
    } else if (state == AnimationState::Fire) {
        state = Engine::Random::Value() > 0.5f ? AnimationState::Fire1 : AnimationState::Fire2;
    }
    // Walk (10) is sent as 0.1 and Fire2 (110) as 1.1.
    Animator->SetFloat("State", static_cast<float>(static_cast<std::int32_t>(state)) / 100.0f);
}

}  // namespace Resources::MUtils::StateMachine

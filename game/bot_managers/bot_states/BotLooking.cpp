#include "game/bot_managers/bot_states/BotLooking.h"

#include "engine/core/Time.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/state_machine/StMachine.h"
#include "game/bot_managers/States.h"

namespace Project::Scripts::BotManagers::BotStates {

void BotLooking::Enter() {
    SetAnimation(AnimationState::Looking);
    // A fresh variant after a second, which also restores this state's pose over a delayed call
    // of the state before.
    WaitSystem->WaitRoutine(1.0f, this, [this] { SetAnimation(AnimationState::Looking); });
    stateTime = 0.0f;
}

void BotLooking::StateUpdate() {
    if (stateTime > kLookTime) {
        StateMachine->SetState(States::Walking);
    } else {
        stateTime += GetServices().GetClock().GetDeltaTime();
    }
}

}  // namespace Project::Scripts::BotManagers::BotStates

/*
 * Sets the walking pose and hides both tools before it asks for Walking, so the next state takes
 * over a bot with empty hands.
 */
#include "game/bot_managers/bot_states/BotIdle.h"

#include "framework/state_machine/StMachine.h"
#include "framework/utils/Hammer.h"
#include "game/bot_managers/States.h"
#include "game/weapon/AKWeapon.h"

namespace Project::Scripts::BotManagers::BotStates {

void BotIdle::Enter() {
    SetAnimation(AnimationState::Walk);
    SetPartActive(Weapon.Get(), false);
    SetPartActive(Hammer.Get(), false);
    StateMachine->SetState(States::Walking);
}

}  // namespace Project::Scripts::BotManagers::BotStates

/*
 * Stops the agent where the bot stands and sets the win animation twice, on entry and again half a
 * second later.
 */
#include "game/bot_managers/bot_states/BotWin.h"

#include "engine/navigation/NavMeshAgent.h"
#include "framework/runtime_utils/WaitSystem.h"

namespace Project::Scripts::BotManagers::BotStates {

void BotWin::Enter() {
    SetAnimation(AnimationState::Win);
    Agent->isStopped = true;
    WaitSystem->WaitRoutine(0.5f, this, [this] { SetAnimation(AnimationState::Win); });
}

}  // namespace Project::Scripts::BotManagers::BotStates

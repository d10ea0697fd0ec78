#include "game/bot_managers/bot_states/BotLose.h"

#include "engine/navigation/NavMeshAgent.h"
#include "framework/runtime_utils/WaitSystem.h"

namespace Project::Scripts::BotManagers::BotStates {

void BotLose::Enter() {
    Agent->isStopped = true;
    SetAnimation(AnimationState::Lose);
    // The level may end within a second of another state's entry, whose delayed pose would then
    // land on the defeated bot and stay: show the defeat again once every such call is done.
    WaitSystem->WaitRoutine(1.0f, this, [this] { SetAnimation(AnimationState::Lose); });
}

}  // namespace Project::Scripts::BotManagers::BotStates

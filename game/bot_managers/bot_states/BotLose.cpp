#include "game/bot_managers/bot_states/BotLose.h"

#include "engine/navigation/NavMeshAgent.h"

namespace Project::Scripts::BotManagers::BotStates {

void BotLose::Enter() {
    Agent->isStopped = true;
    SetAnimation(AnimationState::Lose);
}

}  // namespace Project::Scripts::BotManagers::BotStates

/*
 * Sends the agent to the assigned piece's repair point and switches to Building within 1 unit of
 * it, or to Looking when nothing is assigned. Each update compares the shared assignment with the
 * remembered heading, so a piece swapped in on the way redirects the run.
 */
#include "game/bot_managers/bot_states/GoToBuild.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/state_machine/StMachine.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/States.h"

namespace Project::Scripts::BotManagers::BotStates {

void GoToBuild::Enter() {
    if (!GetAssignment()) {
        heading.reset();
        StateMachine->SetState(States::Looking);
        return;
    }
    RunTo(GetAssignment());
    SetAnimation(AnimationState::Run);
    WaitSystem->WaitRoutine(1.0f, this, [this] { SetAnimation(AnimationState::Run); });
    Agent->speed = kSpeed;
}

void GoToBuild::StateUpdate() {
    // A queue entry served on the way replaces the assignment without a change of state.
    if (GetAssignment() && GetAssignment() != heading) {
        RunTo(GetAssignment());
    }
    if (Agent->GetRemainingDistance() < kArrivalDistance) {
        StateMachine->SetState(States::Building);
    }
}

void GoToBuild::RunTo(const std::shared_ptr<ReparableObjectData>& data) {
    // Remembered before the point is looked up, so a piece whose point is gone is not tried again
    // on each update.
    heading = data;
    if (const Engine::GameObject* point = data->Point.Get()) {
        Agent->SetDestination(point->GetTransform().GetPosition());
    }
}

}  // namespace Project::Scripts::BotManagers::BotStates

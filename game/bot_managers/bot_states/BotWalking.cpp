/*
 * Entering puts the bot in the repair queue and sends it to a waypoint. Two ways lead out: arrival
 * switches to Looking, and the queue's callback stores a piece and switches to GoToBuild.
 */
#include "game/bot_managers/bot_states/BotWalking.h"

#include <optional>
#include <utility>

#include "engine/navigation/NavMeshAgent.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/state_machine/StMachine.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/bot_managers/States.h"
#include "game/bot_managers/WayPointsSystem.h"

namespace Project::Scripts::BotManagers::BotStates {

void BotWalking::Enter() {
    // The state object serves every stay, so the flag from the last one has to be cleared.
    arrivalEnabled = false;
    BotsRepairManager->AddBot(
        {Engine::Handle<Engine::Object>(this),
         [this](std::shared_ptr<ReparableObjectData> data) { Repair(std::move(data)); }});
    const std::optional<glm::vec3> next =
        WayPoints.IsNone() ? std::nullopt : WayPoints->GetNexPoint();
    if (next) {
        targetWayPoint = *next;
        Agent->SetDestination(targetWayPoint);
    } else {
        // No waypoint to go to: the bot stands where it is and looks around after a while.
        Agent->ResetPath();
    }
    SetAnimation(AnimationState::Walk);
    WaitSystem->WaitRoutine(1.0f, this, [this] { SetAnimation(AnimationState::Walk); });
    // A piece the bot still held is dropped here, which frees its repair point for others.
    SetAssignment(nullptr);
    Agent->speed = kSpeed;
    WaitSystem->WaitRoutine(1.0f, this, [this] { arrivalEnabled = true; });
}

void BotWalking::StateUpdate() {
    if (Agent->GetRemainingDistance() < kArrivalDistance && arrivalEnabled) {
        StateMachine->SetState(States::Looking);
    }
}

void BotWalking::Repair(std::shared_ptr<ReparableObjectData> reparableData) {
    // Stored before the switch: GoToBuild reads the assignment on entry and turns to Looking when
    // it finds none.
    SetAssignment(std::move(reparableData));
    StateMachine->SetState(States::GoToBuild);
}

}  // namespace Project::Scripts::BotManagers::BotStates

/*
 * Runs one building session at a repair point: Enter starts the assigned piece, StateUpdate times
 * it and moves on to the next piece at that point, and StateExit drops the assignment and hides
 * the props. The assignment lives in the bot's shared data and must be set before this state is
 * entered. When the point has no more pieces, the bot goes back to walking.
 */
#include "game/bot_managers/bot_states/BotBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "extensions/VectorExtensionMethods.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/state_machine/StMachine.h"
#include "framework/utils/Hammer.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/bot_managers/States.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"

namespace Project::Scripts::BotManagers::BotStates {

void BotBuilding::Enter() {
    SetAnimation(AnimationState::Work);
    SetPartActive(Hammer.Get(), true);
    // Scheduled later than any one-second pose call left by the previous state, so the work pose
    // wins in the end.
    WaitSystem->WaitRoutine(1.0f, this, [this] { SetAnimation(AnimationState::Work); });
    buildTime = 0.0f;
    BotsRepairManager->StartRepair(GetAssignment());
    PlaceFragments();
}

void BotBuilding::PlaceFragments() {
    BotManagers::BotData& data = *BotData;
    if (data.FragmentsPrefab.IsNone()) {
        const auto& general = Configs.IsNone() ? nullptr : Configs->GConfigs;
        // Without a configured template the bot builds with no effect, and the next entry tries
        // again.
        if (general == nullptr || general->BotFragments == nullptr) {
            return;
        }
        data.FragmentsPrefab = GetScene().Instantiate(*general->BotFragments);
    }
    Engine::Transform& fragments = data.FragmentsPrefab->GetTransform();
    fragments.SetPosition(GetTransform().GetPosition());
    float pointYaw = 0.0f;
    if (const auto& assignment = GetAssignment()) {
        if (const Engine::GameObject* point = assignment->Point.Get()) {
            pointYaw = point->GetTransform().GetEulerAngles().y;
        }
    }
    using MCorvelUtils::ExtensionMethods::VectorExtensionMethods;
    fragments.SetEulerAngles(VectorExtensionMethods::SetY(fragments.GetEulerAngles(), pointYaw) +
                             glm::vec3(0.0f, kHeadingOffsetDegrees, 0.0f));
    data.FragmentsPrefab->SetActive(true);
}

void BotBuilding::StateUpdate() {
    // A copy, not a reference: SetAssignment below overwrites the shared field, and Repair takes
    // the piece off its point's list, yet the piece is still needed in between.
    const std::shared_ptr<ReparableObjectData> assignment = GetAssignment();
    if (assignment) {
        if (const General::ReparableObject* piece = assignment->ReparableObject.Get()) {
            TurnTowards(piece->GetTransform().GetPosition() - GetTransform().GetPosition(),
                        kHeadingOffsetDegrees, true);
        }
    }
    // The comparison is strict and time is added after it. With a RepairTime of 2 s and frames of
    // 0.5 s, the fifth update sees exactly 2.0 and waits, and the sixth sees 2.5 and rebuilds the
    // piece.
    if (buildTime > Configs->BotConfigs->RepairTime) {
        buildTime = 0.0f;
        const bool more = BotsRepairManager->Repair(assignment);
        SetAnimation(AnimationState::Work);
        std::shared_ptr<ReparableObjectData> next;
        if (more && assignment) {
            // Asks for this same point, so the bot finishes its pieces before leaving.
            next = BotsRepairManager->GetReparablePoint(assignment->Point);
        }
        if (next) {
            SetAssignment(next);
            BotsRepairManager->StartRepair(next);
        } else {
            StateMachine->SetState(States::Walking);
        }
    }
    buildTime += GetServices().GetClock().GetDeltaTime();
}

void BotBuilding::StateExit() {
    // Also covers an interrupted build: dropping the assignment frees the point for another bot.
    SetAssignment(nullptr);
    if (BotData->FragmentsPrefab) {
        BotData->FragmentsPrefab->SetActive(false);
    }
    SetPartActive(Hammer.Get(), false);
}

}  // namespace Project::Scripts::BotManagers::BotStates

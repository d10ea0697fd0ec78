/*
 * Holds what the bot states share: traced entry, the assignment with its claim on a repair point,
 * smooth turning and showing of props. States should change the assignment through SetAssignment,
 * because writing the shared data directly would leave the old point claimed.
 */
#include "game/bot_managers/bot_states/BotState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "extensions/VectorExtensionMethods.h"
#include "framework/state_machine/StMachine.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/BotStateTrace.h"
#include "game/bot_managers/BotsRepairManager.h"

namespace Project::Scripts::BotManagers::BotStates {
namespace {

constexpr float kTurnRate = 5.0f;

}  // namespace

void BotState::StateEnter() {
    // Reporting first keeps the trace in order of entry even if Enter itself switches to another
    // state.
    BotStateTrace::Entered(GetGameObject(), StateMachine->ActiveStateName());
    Enter();
}

const std::shared_ptr<ReparableObjectData>& BotState::GetAssignment() const {
    return BotData->ReparableData;
}

void BotState::SetAssignment(std::shared_ptr<ReparableObjectData> next) {
    std::shared_ptr<ReparableObjectData>& current = BotData->ReparableData;
    // The next piece of the same point keeps the claim; anything else lets it go. After the last
    // piece of a point is rebuilt the point is free already, and letting it go again does nothing.
    if (current && current != next && (!next || next->Point != current->Point)) {
        // The release has to come before the assignment below, which may destroy the old piece's
        // data. If the manager is gone, the assignment still changes.
        if (auto* manager = BotsRepairManager.Get()) {
            manager->ReleasePoint(current->Point);
        }
    }
    current = std::move(next);
}

void BotState::TurnTowards(glm::vec3 direction, float offsetDegrees, bool keepTilt) {
    if (direction.x * direction.x + direction.z * direction.z <= 1e-12f) {
        return;
    }
    Engine::Transform& self = GetTransform();
    const glm::vec3 own = self.GetEulerAngles();
    // With x before z, yaw 0 faces +Z and a direction of (1, 0, 0) gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z)) + offsetDegrees;
    const glm::vec3 wanted =
        keepTilt ? MCorvelUtils::ExtensionMethods::VectorExtensionMethods::SetY(own, yaw)
                 : glm::vec3(0.0f, yaw, 0.0f);
    // A frame of 0.02 s covers a tenth of the remaining angle, so the turn slows as it nears its
    // goal. From 0.2 s upwards the clamp completes the turn instead of overshooting.
    const float share = std::clamp(GetServices().GetClock().GetDeltaTime() * kTurnRate, 0.0f, 1.0f);
    self.SetRotation(
        glm::slerp(self.GetRotation(), Engine::Transform::FromEulerAngles(wanted), share));
}

void BotState::SetPartActive(const Engine::Component* part, bool active) {
    // A missing or destroyed part is skipped, so callers can pass a handle's pointer unchecked.
    if (part != nullptr && part->IsAlive()) {
        part->GetGameObject().SetActive(active);
    }
}

}  // namespace Project::Scripts::BotManagers::BotStates

#include "game/system/LevelRules.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/registry/CheckReport.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"
#include "game/system/LevelManager.h"
#include "game/system/PlayerInput.h"
#include "game/ui/GameUi.h"
#include "game/weapon/WeaponsController.h"

namespace Project::Scripts::System {
namespace {

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

const Engine::Camera* MainCamera(const Engine::Scene& scene) {
    for (const Engine::Camera* camera : scene.FindObjectsOfType<Engine::Camera>()) {
        if (camera->GetGameObject().CompareTag(Engine::Camera::kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

// Where a throw aims and the player looks: the middle of the wall's standing pieces.
bool WallCentre(const General::Reparable& wall, glm::vec3& centre) {
    const auto pieces = wall.GetGameObject().GetComponentsInChildren<General::ReparableObject>();
    if (pieces.empty()) {
        return false;
    }
    glm::vec3 sum(0.0f);
    for (const General::ReparableObject* piece : pieces) {
        sum += piece->GetTransform().GetPosition();
    }
    centre = sum / static_cast<float>(pieces.size());
    return true;
}

// A wall the camera does not show at the start, or that no throw reaches, leaves a level that
// cannot be won.
void CheckReach(const General::Reparable& wall, const Engine::Camera* camera,
                const Weapon::WeaponsController* launcher, Engine::CheckReport& report) {
    glm::vec3 centre(0.0f);
    if (!WallCentre(wall, centre)) {
        return;  // the wall's own rule reports it
    }
    const Engine::GameObject& object = wall.GetGameObject();
    if (launcher != nullptr) {
        const float distance = glm::length(centre - launcher->GetTransform().GetPosition());
        if (distance > Weapon::WeaponsController::kAimDistance) {
            report.Problem(object, "position",
                           "the wall is out of reach: its middle lies " + Number(distance) +
                               " from the launcher, past the aim of " +
                               Number(Weapon::WeaponsController::kAimDistance));
        }
    }
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 toWall = centre - camera->GetTransform().GetPosition();
    const float depth = glm::dot(toWall, camera->GetTransform().GetForward());
    const float distance = glm::length(toWall);
    if (depth <= 0.0f) {
        report.Problem(
            object, "position",
            "the wall stands behind the main camera \"" + camera->GetGameObject().GetName() + "\"");
        return;
    }
    if (depth > camera->farClipPlane) {
        report.Problem(object, "position",
                       "the wall lies past the main camera's far clip plane (" + Number(depth) +
                           " > " + Number(camera->farClipPlane) + ")");
        return;
    }
    const float off = glm::degrees(std::acos(glm::clamp(depth / distance, -1.0f, 1.0f)));
    if (off > camera->fieldOfView / 2.0f) {
        report.Problem(object, "position",
                       "the wall is out of the main camera's view: its middle is " + Number(off) +
                           " degrees off the view's centre, and the camera sees " +
                           Number(camera->fieldOfView / 2.0f) + " each way");
    }
}

}  // namespace

void CheckLevel(const LevelManager& level, Engine::CheckReport& report) {
    const Engine::Scene& scene = level.GetGameObject().GetScene();
    const auto* launcher = scene.FindObjectOfType<Weapon::WeaponsController>();
    if (launcher == nullptr) {
        report.Problem("",
                       "a level needs a launcher (WeaponsController): without one no weapon "
                       "can be thrown");
    }
    if (scene.FindObjectOfType<PlayerInput>() == nullptr) {
        report.Problem("", "a level needs a PlayerInput: without one no weapon can be picked up");
    }
    if (scene.FindObjectOfType<UI::GameUi>() == nullptr) {
        report.Problem("",
                       "a level needs a game panel (GameUi): without one no weapon is "
                       "supplied");
    }
    const std::vector<General::Reparable*> walls = scene.FindObjectsOfType<General::Reparable>();
    if (walls.empty()) {
        report.Problem("", "a level needs a wall (Reparable) to break: without one it never ends");
    }
    const Engine::Camera* camera = MainCamera(scene);
    if (camera == nullptr) {
        report.Problem("", std::string("a level needs a main camera (tagged ") +
                               Engine::Camera::kMainCameraTag + ") to show the wall and aim with");
    }
    for (const General::Reparable* wall : walls) {
        CheckReach(*wall, camera, launcher, report);
    }
}

}  // namespace Project::Scripts::System

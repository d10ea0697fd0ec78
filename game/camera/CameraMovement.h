#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Project::Scripts {

// Turns the camera rig around the wall with one finger (the mouse on desktops) and zooms with two
// fingers or the wheel; the camera rides on the rig as a child at a distance set by the zoom.
class CameraMovement : public Engine::Behaviour {
public:
    // Set in the scene.
    bool mainMode = true;
    float targetZoom = 1.0f;
    float zoom = 1.0f;
    float zoom_direction = 0.0f;
    float maxZoom = 2.0f;
    bool activateZoom = false;
    glm::vec2 mouse_moves{0.0f};
    glm::vec2 moves_final{0.0f};
    Engine::Handle<Engine::GameObject> cam;
    glm::quat target_rot_temp{1.0f, 0.0f, 0.0f, 0.0f};
    bool rotation_transition = false;
    bool Part_Selected = false;
    bool Wrench_Tool_Mode = false;
    bool Paint_Tool_Mode = false;
    bool Options_Tool_Mode = false;
    bool grip_mode = false;
    bool Paint_Smoke_Mode = false;
    // Also switched by the player input while a weapon is dragged.
    bool controlActivated = false;

    void Start() override;
    void Update() override;

    // Gesture smoothing, zoom drift, and the placement of the rig and the camera.
    void CameraMainMove();
    // Pinch and wheel zoom.
    void CamerPos_Rot();

private:
    [[nodiscard]] bool IsAnyModeSwitchOn() const noexcept;
    void ReadMouseGesture();
    void ReadTouchGesture();
    void RotateBy(float divisor) noexcept;
    void EaseOut() noexcept;
    void TurnRig();
    void EaseRigToTarget();
    void PlaceCamera();
    void ClampZoom() noexcept;
    Engine::Routine ActivateControlLater();
};

}  // namespace Project::Scripts

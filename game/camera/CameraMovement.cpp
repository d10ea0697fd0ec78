/*
 * Turns pointer or touch movement into a smoothed rig rotation and hangs the camera on the rig at
 * a distance derived from the zoom. Each update first reads the gesture into moves_final, then
 * turns the rig by it or eases the rig to a target rotation, and then places the camera. Pinch and
 * wheel input come last, so their zoom change reaches the camera in the next update. Nothing moves
 * until controlActivated is set, which Start arranges with a one-second routine.
 */
#include "game/camera/CameraMovement.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Project::Scripts {

namespace {

[[nodiscard]] glm::vec2 Ease(glm::vec2 from, glm::vec2 to, float factor) noexcept {
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

[[nodiscard]] glm::vec3 Ease(glm::vec3 from, glm::vec3 to, float factor) noexcept {
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

// Lower bound first, like the scene's clamp: a range given upside down yields its lower bound
// rather than undefined behaviour.
[[nodiscard]] float ClampTo(float value, float low, float high) noexcept {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

// The ease factors are shares of the remaining gap closed per call: at 0.15, a value going from 0
// to 10 reaches 1.5, then 2.775.
constexpr float kRotateEase = 0.15f;
constexpr float kReleaseEase = 0.1f;
constexpr float kCameraEase = 0.05f;
constexpr float kTransitionEase = 0.05f;
constexpr float kTouchScale = 20.0f;
constexpr float kMinTilt = 5.0f;
constexpr float kMaxTilt = 50.0f;
constexpr float kCameraReach = 3.0f;

}  // namespace

void CameraMovement::Start() {
    // The zoom starts at its lower bound, whatever value the scene gave it.
    zoom = targetZoom;
    StartRoutine(ActivateControlLater());
}

Engine::Routine CameraMovement::ActivateControlLater() {
    co_await Engine::WaitForSeconds{1.0f};
    controlActivated = true;
}

void CameraMovement::Update() {
    CameraMainMove();
    CamerPos_Rot();
}

bool CameraMovement::IsAnyModeSwitchOn() const noexcept {
    return Part_Selected || Wrench_Tool_Mode || Paint_Tool_Mode || Options_Tool_Mode || grip_mode ||
           Paint_Smoke_Mode;
}

void CameraMovement::RotateBy(float divisor) noexcept {
    // A smaller divisor turns faster: a movement of 3 with divisor 0.6 aims at 5, so from rest the
    // first call gives 0.75.
    moves_final = Ease(moves_final, mouse_moves / divisor, kRotateEase);
}

void CameraMovement::EaseOut() noexcept {
    // The rig coasts after a release, because each call keeps 90% of the movement: 1, 0.9, 0.81.
    moves_final = Ease(moves_final, glm::vec2(0.0f), kReleaseEase);
}

void CameraMovement::ReadMouseGesture() {
    if (!GetServices().Get<Engine::InputState>().GetMouseButton(0)) {
        EaseOut();
        return;
    }
    // The vertical part is zero, so the mouse turns the rig sideways but never feeds its tilt.
    mouse_moves = {GetServices().Get<Engine::InputState>().GetAxis("Mouse X"), 0.0f};
    const glm::vec2 pointer = GetServices().Get<Engine::InputState>().GetMousePosition();
    const auto width = static_cast<float>(GetServices().GetScreen().GetWidth());
    const auto height = static_cast<float>(GetServices().GetScreen().GetHeight());
    bool rotate = true;
    // A selected part or an open mode reserves a strip of the screen. At 1000 by 900 pixels,
    // turning needs y above 300 with a part selected, or x above 400 with another mode on.
    if (Part_Selected) {
        rotate = pointer.y > height / 3.0f;
    } else if (IsAnyModeSwitchOn()) {
        rotate = pointer.x > width / 2.5f;
    }
    if (rotate) {
        RotateBy(0.6f);
    } else {
        EaseOut();
    }
}

void CameraMovement::ReadTouchGesture() {
    // A second finger lets the turn fade out, which leaves the gesture to the pinch in
    // CamerPos_Rot.
    if (GetServices().Get<Engine::InputState>().GetTouchCount() != 1) {
        EaseOut();
        return;
    }
    const Engine::Touch touch = GetServices().Get<Engine::InputState>().GetTouch(0);
    const auto width = static_cast<float>(GetServices().GetScreen().GetWidth());
    const auto height = static_cast<float>(GetServices().GetScreen().GetHeight());
    if (Part_Selected) {
        // This is the one gesture that keeps its vertical part, so the rig can be tilted by hand
        // only while a part is selected.
        mouse_moves = touch.deltaPosition / kTouchScale;
        if (touch.position.y > height / 3.0f) {
            RotateBy(1.0f);
        } else {
            EaseOut();
        }
        return;
    }
    mouse_moves = {touch.deltaPosition.x / kTouchScale, 0.0f};
    // With smoke painting as the sole mode, the whole screen turns the rig, at the gentler divisor
    // of 1.
    const bool smokeOnly = Paint_Smoke_Mode && !Wrench_Tool_Mode && !Options_Tool_Mode &&
                           !Paint_Tool_Mode && !grip_mode;
    if (smokeOnly) {
        RotateBy(1.0f);
    } else if (touch.position.x > width / 2.5f) {
        RotateBy(0.6f);
    } else {
        EaseOut();
    }
}

void CameraMovement::CameraMainMove() {
    if (!controlActivated) {
        return;
    }
    if (GetServices().GetScreen().IsPhone()) {
        ReadTouchGesture();
    } else {
        ReadMouseGesture();
    }

    // The drift upward stops at 1, not at maxZoom, and the drift downward stops at targetZoom. A
    // zoom_direction of 0.5 moves the zoom by 0.005 per update.
    if (zoom_direction > 0.0f && zoom < 1.0f) {
        zoom += zoom_direction / 100.0f;
    }
    if (zoom_direction < 0.0f && zoom > targetZoom) {
        zoom += zoom_direction / 100.0f;
    }

    // With mainMode off, gestures and zoom are still tracked, but the rig and the camera stay put.
    if (!mainMode) {
        return;
    }
    if (rotation_transition) {
        EaseRigToTarget();
    } else {
        TurnRig();
    }
    PlaceCamera();
}

void CameraMovement::TurnRig() {
    Engine::Transform& rig = GetTransform();
    // Euler angles in 0..360, so that the tilt limits compare against a pitch that never wraps
    // through -180; a pitch a hair short of 360 reads as 0, level.
    const glm::vec3 euler = rig.GetEulerAngles();
    const float a = euler.x;
    const float m = moves_final.y;
    // Keeps the downward tilt between about 5 and 50 degrees; a rig looking upward always tilts.
    const bool tilt =
        a <= 180.0f ? (m > 0.0f && a > kMinTilt) || (m <= 0.0f && a < kMaxTilt) : true;
    // The limit is tested before the step, so a tilt of 49 with m at -3 lands on 52; after that
    // only a positive m is applied, which brings it back.
    if (tilt) {
        rig.SetEulerAngles({a - m, euler.y, euler.z});
    }
    // Read after the tilt is written, so that the sideways turn builds on the new tilt instead of
    // undoing it.
    glm::vec3 local = rig.GetLocalEulerAngles();
    local.y += moves_final.x * 2.0f;
    rig.SetLocalEulerAngles(local);
}

void CameraMovement::EaseRigToTarget() {
    Engine::Transform& rig = GetTransform();
    // The constructor takes w first, so this keeps w, x and y of the target and drops z. The
    // result need not have unit length, hence the normalizing below.
    const glm::quat flat(target_rot_temp.w, target_rot_temp.x, target_rot_temp.y, 0.0f);
    // A target without length has no direction to ease toward.
    if (glm::dot(flat, flat) > 0.0f) {
        rig.SetRotation(
            glm::slerp(glm::normalize(rig.GetRotation()), glm::normalize(flat), kTransitionEase));
    }
    const float targetTilt = glm::dot(target_rot_temp, target_rot_temp) > 0.0f
                                 ? Engine::Transform::ToEulerAngles(target_rot_temp).x
                                 : 0.0f;
    // Only the heading visibly eases: the tilt jumps to the target's, held within 5 to 50 degrees,
    // and the roll is cleared. A target without length gives a tilt of 0, which becomes 5.
    rig.SetEulerAngles({std::clamp(targetTilt, kMinTilt, kMaxTilt), rig.GetEulerAngles().y, 0.0f});
}

void CameraMovement::PlaceCamera() {
    Engine::GameObject* camera = cam.Get();
    Engine::Transform& rig = GetTransform();
    // The rig itself, or an object above it, cannot ride on the rig.
    if (camera == nullptr || rig.IsChildOf(camera->GetTransform())) {
        return;
    }
    Engine::Transform& camTransform = camera->GetTransform();
    // The parent must be the rig before the local position and rotation are set, since both are
    // meant relative to it.
    camTransform.SetParent(&rig, true);
    // A zoom of 0 or below would put the camera at infinity; it keeps its place instead.
    if (zoom > 0.0f) {
        // A larger zoom brings the camera closer: it settles 3 units along the rig's -Z at zoom 1
        // and 1.5 units at zoom 2.
        camTransform.SetLocalPosition(Ease(camTransform.GetLocalPosition(),
                                           glm::vec3(0.0f, 0.0f, -kCameraReach / zoom),
                                           kCameraEase));
    }
    camTransform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CameraMovement::ClampZoom() noexcept {
    zoom = ClampTo(zoom, targetZoom, maxZoom);
}

void CameraMovement::CamerPos_Rot() {
    if (!controlActivated) {
        return;
    }
    if (GetServices().GetScreen().IsPhone() && activateZoom &&
        GetServices().Get<Engine::InputState>().GetTouchCount() >= 2) {
        const Engine::Touch first = GetServices().Get<Engine::InputState>().GetTouch(0);
        const Engine::Touch second = GetServices().Get<Engine::InputState>().GetTouch(1);
        // Subtracting each finger's last movement gives the earlier gap between them, so no state
        // is kept across updates. Spreading the fingers raises the zoom.
        const float before = glm::distance(first.position - first.deltaPosition,
                                           second.position - second.deltaPosition);
        const float now = glm::distance(first.position, second.position);
        zoom += (now - before) * targetZoom;
        ClampZoom();
    }
    // Not limited to desktops. The clamp also runs without wheel input, so while activateZoom is
    // on, a zoom changed elsewhere is pulled back into range.
    if (activateZoom) {
        zoom += GetServices().Get<Engine::InputState>().GetAxis("Mouse ScrollWheel");
        ClampZoom();
    }
}

}  // namespace Project::Scripts

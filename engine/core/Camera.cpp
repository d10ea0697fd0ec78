/*
 * Converts points and rays between world, camera, viewport and screen space, and builds the
 * matrices for drawing. Screen methods scale by the screen size and delegate to the viewport ones,
 * which share the same field-of-view arithmetic. Nothing is cached: each call reads the transform,
 * the public fields and the run's screen afresh.
 */
#include "engine/core/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"

namespace Engine {
// A width or height of zero or less counts as 1, so the aspect and the pixel divisions stay
// finite.
glm::vec2 Camera::GetScreenSize() const noexcept {
    const ScreenState& screen = GetServices().GetScreen();
    return {static_cast<float>(screen.width > 0 ? screen.width : 1),
            static_cast<float>(screen.height > 0 ? screen.height : 1)};
}

Camera* Camera::GetMain(const Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->GetGameObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::GetAspect() const noexcept {
    const glm::vec2 size = GetScreenSize();
    return size.x / size.y;
}

// Built from position and rotation alone, then inverted; leaving scale out keeps camera-space
// depth in world units.
glm::mat4 Camera::GetWorldToCameraMatrix() const noexcept {
    const Transform& t = GetTransform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.GetPosition()) * glm::mat4_cast(t.GetRotation());
    return glm::inverse(cameraToWorld);
}

// The translation stands on the left, so it acts after the view, along the camera's axes: an
// offset of (1, 0, 0) takes 1 from each point's camera-space x.
glm::mat4 Camera::GetDrawWorldToCameraMatrix() const noexcept {
    return glm::translate(glm::mat4(1.0f), -drawOffset) * GetWorldToCameraMatrix();
}

glm::mat4 Camera::GetProjectionMatrix() const noexcept {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), GetAspect(), nearClipPlane,
                                 farClipPlane);
}

// Viewport 0..1 becomes -1..1, scaled by the half extents at depth 1. With a 60 degree field of
// view, y = 1 gives about 0.577 and y = 0.5 gives 0. The result is not normalized: because z is 1,
// multiplying by a depth lands exactly at that depth.
glm::vec3 Camera::ViewportToCameraDirection(glm::vec2 viewport) const noexcept {
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * GetAspect();
    return {(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, 1.0f};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const noexcept {
    const Transform& t = GetTransform();
    const glm::vec3 local = ViewportToCameraDirection(viewport);
    const glm::quat rotation = t.GetRotation();
    // The origin uses the unnormalized direction, which puts it on the near plane; a normalized
    // one would fall short away from the centre.
    return Ray{t.GetPosition() + rotation * (local * nearClipPlane),
               glm::normalize(rotation * local)};
}

Ray Camera::ScreenPointToRay(glm::vec2 pixels) const noexcept {
    return ViewportPointToRay(pixels / GetScreenSize());
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const noexcept {
    const glm::vec3 local = glm::vec3(GetWorldToCameraMatrix() * glm::vec4(world, 1.0f));
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * GetAspect();
    // A point in the camera's own plane has no projection; keep it finite.
    const float depth = std::abs(local.z) > 1e-20f ? local.z : 1e-20f;
    // Undoes ViewportToCameraDirection: at 60 degrees, a camera-space y of 5.77 at depth 10 gives
    // about 1. Behind the camera the negative depth mirrors x and y, so callers must check the
    // sign of z.
    return {(local.x / (depth * halfWidth) + 1.0f) * 0.5f,
            (local.y / (depth * halfHeight) + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const noexcept {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const noexcept {
    const Transform& t = GetTransform();
    return t.GetPosition() + t.GetRotation() * (ViewportToCameraDirection(viewport) * viewport.z);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const noexcept {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const noexcept {
    const glm::vec2 size = GetScreenSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const noexcept {
    const glm::vec2 size = GetScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

}  // namespace Engine

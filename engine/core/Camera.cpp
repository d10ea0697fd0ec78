#include "engine/core/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

glm::vec2 ScreenSize() noexcept {
    return {static_cast<float>(Screen::width() > 0 ? Screen::width() : 1),
            static_cast<float>(Screen::height() > 0 ? Screen::height() : 1)};
}

}  // namespace

Camera* Camera::Main() {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr || runtime->TryActiveScene() == nullptr) {
        return nullptr;
    }
    for (Camera* camera : runtime->activeScene().FindObjectsOfType<Camera>()) {
        if (camera->gameObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::aspect() noexcept {
    const glm::vec2 size = ScreenSize();
    return size.x / size.y;
}

glm::mat4 Camera::worldToCameraMatrix() const noexcept {
    const Transform& t = transform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const noexcept {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ViewportToCameraDirection(glm::vec2 viewport) const noexcept {
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    return {(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight, 1.0f};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const noexcept {
    const Transform& t = transform();
    const glm::vec3 local = ViewportToCameraDirection(viewport);
    const glm::quat rotation = t.rotation();
    return Ray{t.position() + rotation * (local * nearClipPlane), glm::normalize(rotation * local)};
}

Ray Camera::ScreenPointToRay(glm::vec2 pixels) const noexcept {
    return ViewportPointToRay(pixels / ScreenSize());
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const noexcept {
    const glm::vec3 local = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    // A point in the camera's own plane has no projection; keep it finite.
    const float depth = std::abs(local.z) > 1e-20f ? local.z : 1e-20f;
    return {(local.x / (depth * halfWidth) + 1.0f) * 0.5f,
            (local.y / (depth * halfHeight) + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const noexcept {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const noexcept {
    const Transform& t = transform();
    return t.position() + t.rotation() * (ViewportToCameraDirection(viewport) * viewport.z);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const noexcept {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) noexcept {
    const glm::vec2 size = ScreenSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) noexcept {
    const glm::vec2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

}  // namespace Engine

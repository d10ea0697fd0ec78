#pragma once
// A camera: what the player sees the scene through. The main camera carries the tag "MainCamera".

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace Engine {

// Perspective projection along the object's +Z, +Y up and +X right (left-handed). Screen points
// are pixels from the lower-left corner of the screen; viewport points run from (0, 0) there to
// (1, 1) at the upper right. The third coordinate of a screen or viewport point is its depth: the
// distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Moves what is drawn, in camera space (x right, y up), and nothing else: rays, screen points
    // and the camera's transform ignore it, so that a shake never changes where a throw goes.
    glm::vec3 drawOffset{0.0f};

    // The first active camera tagged "MainCamera" in the scene, or nullptr.
    [[nodiscard]] static Camera* GetMain(const Scene& scene);

    // Width over height of its run's screen.
    [[nodiscard]] float GetAspect() const noexcept;
    // World to camera space: the camera at the origin looking along +Z. Scale is ignored.
    [[nodiscard]] glm::mat4 GetWorldToCameraMatrix() const noexcept;
    // The same, moved by drawOffset: the view the renderer draws with.
    [[nodiscard]] glm::mat4 GetDrawWorldToCameraMatrix() const noexcept;
    // Camera space to clip space, depth mapped to -1..1 as OpenGL expects.
    [[nodiscard]] glm::mat4 GetProjectionMatrix() const noexcept;

    // The ray from the near plane through the pixel, away from the camera.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 pixels) const noexcept;
    [[nodiscard]] Ray ViewportPointToRay(glm::vec2 viewport) const noexcept;

    // (pixel x, pixel y, depth); a point behind the camera has a negative depth.
    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const noexcept;
    [[nodiscard]] glm::vec3 WorldToViewportPoint(glm::vec3 world) const noexcept;
    // The world point at (pixel x, pixel y, depth).
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const noexcept;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const noexcept;

    [[nodiscard]] glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const noexcept;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const noexcept;

private:
    // The size of its run's screen, in pixels.
    [[nodiscard]] glm::vec2 GetScreenSize() const noexcept;
    // The direction in camera space, with z = 1, through a viewport point.
    [[nodiscard]] glm::vec3 ViewportToCameraDirection(glm::vec2 viewport) const noexcept;
};

}  // namespace Engine

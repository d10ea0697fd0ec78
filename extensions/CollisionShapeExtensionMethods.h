#pragma once

#include "extensions/MaxMousePosition.h"

namespace Engine {
class Camera;
class CapsuleCollider;
class Collider;
class SphereCollider;
}  // namespace Engine

namespace MCorvelUtils {

// Ground and screen-edge tests for collision shapes.
class CollisionShapeExtensionMethods {
public:
    CollisionShapeExtensionMethods() = delete;

    // A ray straight down the object's own up axis from just above the shape's lowest point finds
    // ground no steeper than slopeLimit degrees, close enough to touch. Needs the physics world.
    [[nodiscard]] static bool IsGrounded(const Engine::CapsuleCollider& shape,
                                         float slopeLimit = 45.0f);
    [[nodiscard]] static bool IsGrounded(const Engine::SphereCollider& shape,
                                         float slopeLimit = 45.0f);

    // How far the pointer is from the shape's left and right screen edges, in screen widths.
    // Without a camera the main camera is used; with neither, raises MissingObjectError.
    [[nodiscard]] static MaxMousePosition IsOffScreen(const Engine::Collider& shape,
                                                      const Engine::Camera* camera = nullptr);
};

}  // namespace MCorvelUtils

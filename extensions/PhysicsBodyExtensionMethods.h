#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Rigidbody;
}

namespace MCorvelUtils::ExtensionMethods {

// Shortcuts on physics bodies: steering, jumping, freezing axes and kinematic turns.
class PhysicsBodyExtensionMethods {
public:
    PhysicsBodyExtensionMethods() = delete;

    // Which axes a turn is about: the body's own or the world's.
    enum class Space { Self, World };

    // Keeps the speed, takes the direction (expected of unit length).
    static void ChangeDirection(Engine::Rigidbody& body, glm::vec3 direction);
    // An instantaneous velocity change along the body's up direction.
    static void Jump(Engine::Rigidbody& body, float jumpForce = 5.0f);

    // Each adds its axes to those already locked.
    static void FreezePosition(Engine::Rigidbody& body);
    static void FreezeRotation(Engine::Rigidbody& body);
    static void FreezeAll(Engine::Rigidbody& body);

    // Turns the body by Euler angles in degrees, through a kinematic rotation move that the next
    // fixed update carries out.
    static void Rotate(Engine::Rigidbody& body, float xAngle, float yAngle, float zAngle,
                       Space relativeTo = Space::Self);
    static void Rotate(Engine::Rigidbody& body, glm::vec3 eulers, Space relativeTo = Space::Self);
    // Turns the body by `angle` degrees about `axis`.
    static void Rotate(Engine::Rigidbody& body, glm::vec3 axis, float angle,
                       Space relativeTo = Space::Self);
};

}  // namespace MCorvelUtils::ExtensionMethods

/*
 * Steers, pushes, locks and turns a physics body. The freezing methods merge their flags in Lock.
 * The Rotate overloads meet in Turn, which combines the new turn with the current rotation and
 * hands the result to MoveRotation.
 */
#include "extensions/PhysicsBodyExtensionMethods.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace MCorvelUtils::ExtensionMethods {
namespace {
using Engine::RigidbodyConstraints;

void Lock(Engine::Rigidbody& body, RigidbodyConstraints axes) {
    body.SetConstraints(body.GetConstraints() | axes);
}

// A turn about the body's own axes follows its rotation; one about the world's goes before it.
void Turn(Engine::Rigidbody& body, glm::quat turn, PhysicsBodyExtensionMethods::Space relativeTo) {
    const glm::quat rotation = body.GetRotation();
    // With the body yawed 90 degrees about y, a turn about x in Self space goes about the world's
    // -z, while in World space it stays about the world's x.
    body.MoveRotation(relativeTo == PhysicsBodyExtensionMethods::Space::Self ? rotation * turn
                                                                             : turn * rotation);
}
}  // namespace

// Velocity (3, 0, 4) has speed 5, so direction (0, 0, 1) gives (0, 0, 5); a body at rest stays at
// rest.
void PhysicsBodyExtensionMethods::ChangeDirection(Engine::Rigidbody& body, glm::vec3 direction) {
    body.SetVelocity(direction * glm::length(body.GetVelocity()));
}

void PhysicsBodyExtensionMethods::Jump(Engine::Rigidbody& body, float jumpForce) {
    body.AddForce(body.GetTransform().GetUp() * jumpForce, Engine::ForceMode::VelocityChange);
}

void PhysicsBodyExtensionMethods::FreezePosition(Engine::Rigidbody& body) {
    Lock(body, RigidbodyConstraints::FreezePosition);
}

void PhysicsBodyExtensionMethods::FreezeRotation(Engine::Rigidbody& body) {
    Lock(body, RigidbodyConstraints::FreezeRotation);
}

void PhysicsBodyExtensionMethods::FreezeAll(Engine::Rigidbody& body) {
    Lock(body, RigidbodyConstraints::FreezeAll);
}

void PhysicsBodyExtensionMethods::Rotate(Engine::Rigidbody& body, float xAngle, float yAngle,
                                         float zAngle, Space relativeTo) {
    Rotate(body, glm::vec3(xAngle, yAngle, zAngle), relativeTo);
}

void PhysicsBodyExtensionMethods::Rotate(Engine::Rigidbody& body, glm::vec3 eulers,
                                         Space relativeTo) {
    // The same Euler convention as the transform's own angles.
    Turn(body, Engine::Transform::FromEulerAngles(eulers), relativeTo);
}

void PhysicsBodyExtensionMethods::Rotate(Engine::Rigidbody& body, glm::vec3 axis, float angle,
                                         Space relativeTo) {
    // angleAxis needs a unit axis, so (0, 2, 0) is scaled to (0, 1, 0); a zero axis has no
    // direction and would divide by zero, so it turns nothing.
    const float length = glm::length(axis);
    if (length <= 0.0f) {
        return;
    }
    Turn(body, glm::angleAxis(glm::radians(angle), axis / length), relativeTo);
}

}  // namespace MCorvelUtils::ExtensionMethods

/*
 * Tests whether a capsule or sphere stands on ground, and places the pointer against a shape's
 * screen edges. Both IsGrounded overloads find the shape's lowest local point and pass it to
 * GroundBelow, which judges a single ray hit by slope, then distance. IsOffScreen works apart from
 * these, projecting the shape's bounds through a camera.
 */
#include "extensions/CollisionShapeExtensionMethods.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace MCorvelUtils {
namespace {
bool GroundBelow(const Engine::Collider& shape, glm::vec3 localBottom, float radius,
                 float slopeLimit) {
    const Engine::Transform& t = shape.GetTransform();
    const glm::vec3 up = t.GetUp();
    // Lifted a little so that the ray does not start on the surface the shape rests on.
    const glm::vec3 origin = t.TransformPoint(localBottom) + up * 0.01f;
    const float m = glm::length(glm::vec3(t.GetLocalToWorldMatrix() * glm::vec4(radius, 0, 0, 0)));
    Engine::PhysicsWorld* world = shape.GetRuntime().GetSubsystem<Engine::PhysicsWorld>();
    if (world == nullptr) {
        return false;
    }
    const auto hit = world->Raycast(origin, -up, m * 5.0f);
    if (!hit) {
        return false;
    }
    const float cosine = std::clamp(glm::dot(glm::normalize(hit->normal), up), -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    // Written as a negation so that a NaN angle also fails; a slope equal to the limit is refused.
    if (!(angle < slopeLimit)) {
        return false;
    }
    // A ball touching a slope has its lowest point m / cos(angle) - m above it. With m = 0.5 at 45
    // degrees that is 0.207, so hits nearer than 0.227 count, which covers the 0.01 lift and a
    // 0.01 gap.
    return hit->distance < m / std::cos(glm::radians(angle)) - m + 0.02f;
}
}  // namespace

bool CollisionShapeExtensionMethods::IsGrounded(const Engine::CapsuleCollider& shape,
                                                float slopeLimit) {
    // A capsule is never shorter than its two caps: radius 0.5 with height 0.6 counts as 1.0.
    const float h = std::max(2.0f * shape.GetRadius(), shape.GetHeight());
    const glm::vec3 bottom = shape.GetCenter() - glm::vec3(0, 1, 0) * (h / 2.0f);
    return GroundBelow(shape, bottom, shape.GetRadius(), slopeLimit);
}

bool CollisionShapeExtensionMethods::IsGrounded(const Engine::SphereCollider& shape,
                                                float slopeLimit) {
    const glm::vec3 bottom = shape.GetCenter() - glm::vec3(0, 1, 0) * shape.GetRadius();
    return GroundBelow(shape, bottom, shape.GetRadius(), slopeLimit);
}

MaxMousePosition CollisionShapeExtensionMethods::IsOffScreen(const Engine::Collider& shape,
                                                             const Engine::Camera* camera) {
    if (camera == nullptr) {
        camera = Engine::Camera::GetMain(shape.GetScene());
    }
    if (camera == nullptr) {
        throw Engine::MissingObjectError("IsOffScreen: no camera given and no main camera");
    }
    const Engine::Bounds box = shape.GetBounds();
    const glm::vec3 p = shape.GetTransform().GetPosition();
    const float xL = camera->WorldToScreenPoint({box.min.x, p.y, p.z}).x;
    const float xR = camera->WorldToScreenPoint({box.max.x, p.y, p.z}).x;
    const float w = static_cast<float>(shape.GetServices().GetScreen().GetWidth());
    const float mx = shape.GetServices().Get<Engine::InputState>().GetMousePosition().x;
    // With w = 1000, edges at 400 and 500 and the pointer at 450, this gives 0.05 and 0.95.
    return {(mx - xL) / w, (mx - xR + w) / w};
}

}  // namespace MCorvelUtils

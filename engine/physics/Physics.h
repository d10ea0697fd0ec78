#pragma once
// Physics queries against the current runtime's PhysicsWorld.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace Engine::Physics {

// Raise MissingObjectError when there is no runtime or it has no PhysicsWorld.
[[nodiscard]] std::optional<RaycastHit> Raycast(
    glm::vec3 origin, glm::vec3 direction, float maxDistance = PhysicsWorld::kInfinity,
    std::uint32_t layerMask = PhysicsWorld::kDefaultRaycastLayers);
[[nodiscard]] std::optional<RaycastHit> Raycast(
    const Ray& ray, float maxDistance = PhysicsWorld::kInfinity,
    std::uint32_t layerMask = PhysicsWorld::kDefaultRaycastLayers);
[[nodiscard]] std::vector<Collider*> OverlapSphere(
    glm::vec3 center, float radius, std::uint32_t layerMask = PhysicsWorld::kAllLayers);

}  // namespace Engine::Physics

/*
 * Forwards free query functions to the PhysicsWorld of the current runtime, which is looked up
 * anew on each call, so nothing is cached when runtimes change.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"

namespace Engine::Physics {
namespace {

PhysicsWorld& GetCurrentWorld() {
    PhysicsWorld* world = Runtime::GetCurrent().GetSubsystem<PhysicsWorld>();
    // A missing world raises an error instead of giving an empty result, which a caller would take
    // for a miss.
    if (world == nullptr) {
        throw MissingObjectError("physics query: the runtime has no PhysicsWorld subsystem");
    }
    return *world;
}

}  // namespace

std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  std::uint32_t layerMask) {
    return GetCurrentWorld().Raycast(origin, direction, maxDistance, layerMask);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return GetCurrentWorld().Raycast(ray, maxDistance, layerMask);
}

std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask) {
    return GetCurrentWorld().OverlapSphere(center, radius, layerMask);
}

}  // namespace Engine::Physics

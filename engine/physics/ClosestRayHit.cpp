/*
 * Filters the hits of a Bullet ray cast by layer and by distance from the start, and keeps the
 * collider of the closest hit that passes.
 */
#include "engine/physics/ClosestRayHit.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/ColliderLookup.h"

namespace Engine {
namespace {
constexpr float kInsideDistance = 1e-4f;
}

ClosestRayHit::ClosestRayHit(const btVector3& from, const btVector3& to, float length,
                             std::uint32_t layerMask)
    : ClosestRayResultCallback(from, to), length(length), layerMask(layerMask) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

btScalar ClosestRayHit::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                        bool normalInWorld) {
    // Bullet names the part of a compound shape that was hit in the triangle index.
    const int child =
        result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* found = ColliderLookup::Of(result.m_collisionObject, child);
    if (found == nullptr || !ColliderLookup::InLayers(*found, layerMask) ||
        result.m_hitFraction * length < kInsideDistance) {
        // Handing back the unchanged fraction leaves the ray at its present length, so shapes
        // behind the ignored one are still found. With length 10, a hit at fraction 0.000005 lies
        // at 0.00005 and is ignored.
        return m_closestHitFraction;
    }
    collider = found;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
}

}  // namespace Engine

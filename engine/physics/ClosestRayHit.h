#pragma once

#include <cstdint>

#include <btBulletDynamicsCommon.h>

namespace Engine {

class Collider;

// Bullet's closest-hit ray callback, told which collider it hit and limited to some layers. It
// uses Bullet's GJK cast, which measures distances exactly where the default cast misses faces
// within a centimetre of the start. A shape that holds the start reads as a hit at 0 or not at
// all; either way the ray ignores it.
struct ClosestRayHit final : btCollisionWorld::ClosestRayResultCallback {
    ClosestRayHit(const btVector3& from, const btVector3& to, float length,
                  std::uint32_t layerMask);

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override;

    float length;
    std::uint32_t layerMask;
    Collider* collider = nullptr;
};

}  // namespace Engine

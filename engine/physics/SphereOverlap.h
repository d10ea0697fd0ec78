#pragma once

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace Engine {

class Collider;

// Bullet's contact callback for a probe sphere: gathers each collider that the sphere touches
// or holds once, in the order Bullet reports them, limited to some layers.
struct SphereOverlap final : btCollisionWorld::ContactResultCallback {
    // A collider is taken once per stamp; each query brings a new one.
    SphereOverlap(const btCollisionObject& probe, std::uint32_t layerMask, std::uint32_t stamp);

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                             int partId0, int index0, const btCollisionObjectWrapper* wrap1,
                             int partId1, int index1) override;

    const btCollisionObject* probe;
    std::uint32_t layerMask;
    std::uint32_t stamp;
    std::vector<Collider*> colliders;
};

}  // namespace Engine

/*
 * Gathers the colliders that touch a probe object from the contact points Bullet reports,
 * filtering by layer and adding each collider once per stamp.
 */
#include "engine/physics/SphereOverlap.h"

#include "engine/physics/ColliderLookup.h"

namespace Engine {

SphereOverlap::SphereOverlap(const btCollisionObject& probe, std::uint32_t layerMask,
                             std::uint32_t stamp)
    : probe(&probe), layerMask(layerMask), stamp(stamp) {}

btScalar SphereOverlap::addSingleResult(btManifoldPoint& point,
                                        const btCollisionObjectWrapper* wrap0, int, int index0,
                                        const btCollisionObjectWrapper* wrap1, int, int index1) {
    // Bullet reports near misses too; only points at or inside the surface count.
    if (point.getDistance() > 0.0f) {
        return 0.0f;
    }
    // The probe may be on either side of the pair, so the shape and index are taken from the
    // opposite one.
    const bool firstIsProbe = wrap0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = firstIsProbe ? wrap1 : wrap0;
    Collider* found =
        ColliderLookup::Of(other->getCollisionShape(), firstIsProbe ? index1 : index0);
    if (found == nullptr || found->_queryStamp == stamp ||
        !ColliderLookup::InLayers(*found, layerMask)) {
        return 0.0f;
    }
    // Several points can name the same collider; the stamp makes the later ones return early.
    found->_queryStamp = stamp;
    colliders.push_back(found);
    return 0.0f;
}

}  // namespace Engine

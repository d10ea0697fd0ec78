/*
 * Keeps an unscaled radius and builds the Bullet sphere from it on request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace Engine {

SphereCollider::SphereCollider(float radius, glm::vec3 center) {
    SetRadius(radius);
    SetCenter(center);
}

void SphereCollider::SetRadius(float radius) {
    if (!(radius >= 0.0f)) {
        RejectValue("radius", "it must be a number of zero or more");
        return;
    }
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 scale) const {
    // A Bullet sphere cannot stretch unevenly: radius 0.5 at scale (1, 3, 2) gives 1.5.
    return std::make_unique<btSphereShape>(_radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Engine

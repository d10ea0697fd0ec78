/*
 * Checks a box's size and builds its Bullet shape from half extents, with a margin to match.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConvert.h"

namespace Engine {

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center) {
    SetSize(size);
    SetCenter(center);
}

void BoxCollider::SetSize(glm::vec3 size) {
    // Negated so that NaN is rejected too; the old size then stays.
    if (!(size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f)) {
        RejectValue("size", "every component must be a number of zero or more");
        return;
    }
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 scale) const {
    const glm::vec3 half = _size * scale * 0.5f;
    auto shape = std::make_unique<btBoxShape>(BulletConvert::ToBt(half));
    // Bullet keeps its margin inside the box; a thin box needs a thinner one.
    const float thinnest = std::min({half.x, half.y, half.z});
    // With a thinnest half extent of 0.05, the margin becomes 0.01 instead of Bullet's usual 0.04.
    shape->setMargin(std::min(shape->getMargin(), thinnest * 0.2f));
    return shape;
}

}  // namespace Engine

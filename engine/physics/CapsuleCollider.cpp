/*
 * Checks a capsule's measures and turns them, with the object's scale, into the Bullet capsule for
 * the chosen axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace Engine {

CapsuleCollider::CapsuleCollider(float radius, float height, glm::vec3 center,
                                 Direction direction) {
    SetRadius(radius);
    SetHeight(height);
    SetCenter(center);
    SetDirection(direction);
}

void CapsuleCollider::SetRadius(float radius) {
    // Negated so that NaN is refused as well, keeping the old radius.
    if (!(radius >= 0.0f)) {
        RejectValue("radius", "it must be a number of zero or more");
        return;
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!(height >= 0.0f)) {
        RejectValue("height", "it must be a number of zero or more");
        return;
    }
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    _direction = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(glm::vec3 scale) const {
    const int axis = static_cast<int>(_direction);
    // The enum's order matches the vector's, so the remainders pick the other two axes: for Y,
    // which is 1, they give 2 and 0.
    const float radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Keeps the straight part from going negative. Radius 0.5 and height 2 at scale (3, 1, 1) give
    // radius 1.5 and height 3, so the straight part is 0 and a sphere remains.
    const float height = std::max(_height * scale[axis], radius * 2.0f);
    // Bullet measures the straight part between the two half spheres.
    const float straight = height - radius * 2.0f;
    switch (_direction) {
        case Direction::X:
            return std::make_unique<btCapsuleShapeX>(radius, straight);
        case Direction::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case Direction::Y:
            break;
    }
    // Bullet's plain capsule stands along Y.
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace Engine

#pragma once
// From Bullet's world objects back to our colliders; for the physics sources only.

#include <cstdint>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Engine::ColliderLookup {

// The collider behind a shape; `child` picks the part of a compound shape.
[[nodiscard]] inline Collider* Of(const btCollisionShape* shape, int child) noexcept {
    if (shape != nullptr && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (child < 0 || child >= compound->getNumChildShapes()) {
            return nullptr;
        }
        shape = compound->getChildShape(child);
    }
    return shape != nullptr ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

[[nodiscard]] inline Collider* Of(const btCollisionObject* object, int child) noexcept {
    return object != nullptr ? Of(object->getCollisionShape(), child) : nullptr;
}

[[nodiscard]] inline bool InLayers(const Collider& collider, std::uint32_t mask) noexcept {
    return (mask & (1u << static_cast<unsigned>(collider.GetGameObject().GetLayer()))) != 0;
}

}  // namespace Engine::ColliderLookup

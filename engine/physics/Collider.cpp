/*
 * Holds what a shape in the physics world needs and tells the world when that changes. Enabling
 * registers the collider and disabling unregisters it; setters mark the shape stale and have the
 * world place the collider again. The shape is built late, when it is needed, for the scale the
 * transform has then.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
    // The shape and the static object are freed after this body runs, so Bullet has to let go of
    // them first.
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = GetScene().GetRuntime().GetSubsystem<PhysicsWorld>()) {
        world->Register(*this);
    }
}

void Collider::OnDisable() {
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

void Collider::SetCenter(glm::vec3 center) {
    if (!(std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z))) {
        RejectValue("center", "every component must be a finite number");
        return;
    }
    _center = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (_trigger == trigger) {
        return;
    }
    _trigger = trigger;
    // The flag reaches Bullet when the collider is placed, so a change needs a new placement.
    ShapeChanged();
}

void Collider::ShapeChanged() {
    _shapeStale = true;
    // A pending collider is already queued and gets its new shape when it is attached.
    if (_world != nullptr && _place != Place::Pending) {
        _world->Replace(*this);
    }
}

void Collider::RejectValue(std::string_view field, std::string_view why) const {
    throw std::invalid_argument(std::string(GetTypeName()) + " refused a value for " +
                                std::string(field) + ": " + std::string(why));
}

glm::vec3 Collider::GetWorldScale() const noexcept {
    // A mirrored object with scale -2 gets the same shape as one with scale 2.
    return glm::abs(GetTransform().GetLossyScale());
}

btCollisionShape& Collider::EnsureShape() {
    const glm::vec3 scale = GetWorldScale();
    if (!_shape || _shapeStale || scale != _shapeScale) {
        // This frees the old shape, so no object in the Bullet world may still use it.
        _shape = MakeShape(scale);
        _shape->setUserPointer(this);
        _shapeScale = scale;
        _shapeStale = false;
    }
    return *_shape;
}

Bounds Collider::GetBounds() const {
    const glm::vec3 scale = GetWorldScale();
    std::unique_ptr<btCollisionShape> fresh;
    const btCollisionShape* shape = _shape.get();
    if (shape == nullptr || _shapeStale || scale != _shapeScale) {
        // A placed object may be using the cached shape, so a stale one is left alone and a
        // temporary one measured.
        fresh = MakeShape(scale);
        shape = fresh.get();
    }
    const Transform& t = GetTransform();
    btVector3 min;
    btVector3 max;
    shape->getAabb(BulletConvert::ToBt(t.TransformPoint(_center), t.GetRotation()), min, max);
    return {BulletConvert::ToGlm(min), BulletConvert::ToGlm(max)};
}

}  // namespace Engine

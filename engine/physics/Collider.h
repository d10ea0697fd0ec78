#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/TransformStamp.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world, placed by its object's transform (scale included). It moves with
// the nearest Rigidbody on its object or an ancestor, and is static when there is none. It is in
// the world while it is enabled, provided the runtime has a PhysicsWorld. Setters refuse values
// that make no shape with std::invalid_argument.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Offset of the shape in the object's local space.
    [[nodiscard]] glm::vec3 GetCenter() const noexcept { return _center; }
    void SetCenter(glm::vec3 center);
    // A trigger is reported in queries and contacts but pushes nothing. A body's colliders
    // push nothing only when all of them are triggers.
    [[nodiscard]] bool IsTrigger() const noexcept { return _trigger; }
    void SetTrigger(bool trigger);

    // The body this collider moves with; nullptr when it is static or out of the world.
    [[nodiscard]] Rigidbody* GetAttachedRigidbody() const noexcept { return _body; }
    // The world box around the shape as placed by the transform now.
    [[nodiscard]] Bounds GetBounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape for a transform of this world scale (every component positive).
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const = 0;
    [[nodiscard]] virtual std::string_view GetTypeName() const noexcept = 0;
    // Call after a field that shapes the collider changed.
    void ShapeChanged();
    // Logs that a field was given a value it cannot take.
    void RejectValue(std::string_view field, std::string_view why) const;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactBegins;
    friend struct SphereOverlap;

    enum class Place : std::uint8_t { Out, Pending, Static, Body };

    [[nodiscard]] glm::vec3 GetWorldScale() const noexcept;
    // Builds the shape unless it was built for this scale.
    btCollisionShape& EnsureShape();

    glm::vec3 _center{0.0f};
    bool _trigger = false;

    PhysicsWorld* _world = nullptr;  // set while registered with a world
    Place _place = Place::Out;
    Rigidbody* _body = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _static;  // its own world object while static
    glm::vec3 _shapeScale{0.0f};
    bool _shapeStale = true;
    TransformStamp _synced;
    std::uint32_t _serial = 0;  // new each time it enters the world; names it in contact pairs
    std::uint32_t _queryStamp = 0;
    std::size_t _slot = 0;  // index among the world's statics or the body's colliders
};

}  // namespace Engine

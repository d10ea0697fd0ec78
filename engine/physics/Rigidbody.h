#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/TransformStamp.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class PhysicsWorld;

// Puts its object under the physics world's control: gravity, velocity, pushes and contacts move
// it, and the world writes its pose back to the transform after every fixed update. Colliders on
// the object and its descendants make up its shape. A kinematic body is moved only by code, and
// touches only dynamic bodies. Setters refuse bad values with std::invalid_argument.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    [[nodiscard]] float GetMass() const noexcept { return _mass; }
    void SetMass(float mass);
    [[nodiscard]] bool IsUsingGravity() const noexcept { return _useGravity; }
    void SetUseGravity(bool useGravity);
    [[nodiscard]] bool IsKinematic() const noexcept { return _kinematic; }
    void SetIsKinematic(bool kinematic);
    // Each fixed update the velocity loses drag × update length of itself (0 for none).
    [[nodiscard]] float GetDrag() const noexcept { return _drag; }
    void SetDrag(float drag);
    [[nodiscard]] float GetAngularDrag() const noexcept { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    [[nodiscard]] RigidbodyConstraints GetConstraints() const noexcept { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    [[nodiscard]] glm::vec3 GetVelocity() const noexcept;
    void SetVelocity(glm::vec3 velocity);
    // Radians per second about each world axis.
    [[nodiscard]] glm::vec3 GetAngularVelocity() const noexcept;
    void SetAngularVelocity(glm::vec3 angularVelocity);

    // The body's pose in the physics world, as of the last fixed update; the transform's until
    // the body has entered the world.
    [[nodiscard]] glm::vec3 GetPosition() const noexcept;
    [[nodiscard]] glm::quat GetRotation() const noexcept;

    // Kinematic and frozen axes take nothing; a push wakes a sleeping body.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    // Moves the body at the next fixed update; a kinematic body sweeps there and pushes dynamic
    // bodies on its way, a dynamic one is placed there.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    [[nodiscard]] bool IsSleeping() const noexcept;
    void WakeUp() noexcept;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    // Applies mass, gravity, drag, constraints and kinematic flags to the Bullet body.
    void ApplySettings();
    // Drops the compound shape for an empty one, so that no child refers to a collider's shape.
    void UseEmptyShape();
    void ApplyDamping();
    void ApplyFactors();
    [[nodiscard]] glm::vec3 GetLinearFactor() const noexcept;
    [[nodiscard]] bool IsPlacedInWorld() const noexcept;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _kinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::vector<Collider*> _colliders;  // in compound child order

    PhysicsWorld* _world = nullptr;  // set while registered with a world
    bool _pending = false;           // registered, waiting to enter the world
    bool _inBtWorld = false;
    bool _reinsertQueued = false;
    bool _writeBack = false;  // a move placed it; its transform follows after the step
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    TransformStamp _synced;
    glm::vec3 _stepStartPosition{0.0f};
    glm::quat _stepStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::size_t _slot = 0;
};

}  // namespace Engine

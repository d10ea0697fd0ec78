/*
 * Wraps one Bullet body that lives as long as the component, in or out of a world. Setters store a
 * value here and then push it, or everything at once through ApplySettings, into that body.
 * Enabling registers the component with the runtime's PhysicsWorld, which as a friend shares the
 * private state. Pose reads come from Bullet only once the body is placed; before that they come
 * from the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

using BulletConvert::ToBt;
using BulletConvert::ToGlm;

// Bullet combines this with the friction of the other object at a contact.
constexpr float kFriction = 0.6f;
constexpr float kSleepSpeed = 0.1f;

// Bullet's damping d keeps (1 - d)^dt of the velocity; ours keeps 1 - drag × dt per step.
float BulletDamping(float drag, float fixedDeltaTime) {
    // The floor keeps the exponent 1 / step finite when the step is zero. With drag 1 and a step
    // of 0.02, kept is 0.98, 0.98^50 is about 0.364 and the damping about 0.636; Bullet then keeps
    // 0.364^0.02 = 0.98 per step. Once drag × step reaches 1, kept is 0 and the damping 1, a full
    // stop.
    const float step = std::max(fixedDeltaTime, 1e-4f);
    const float kept = std::max(0.0f, 1.0f - drag * step);
    return std::clamp(1.0f - std::pow(kept, 1.0f / step), 0.0f, 1.0f);
}

void RequireNonNegative(float value, const char* field) {
    // The negated comparison also catches NaN, which fails every comparison.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument(std::string("Rigidbody refused a value for ") + field +
                                    ": it must be a finite number of zero or more");
    }
}

}  // namespace

// The body holds a bare pointer to the compound, so _compound is declared before _body and is
// destroyed after it. No motion state is given: the pose is read straight from the body's world
// transform.
Rigidbody::Rigidbody() : _compound(std::make_unique<btCompoundShape>(false)) {
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _compound.get());
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpeed;
    _body = std::make_unique<btRigidBody>(info);
    // Stored as a Rigidbody*; whoever reads it back from Bullet must cast to exactly that type.
    _body->setUserPointer(this);
    ApplySettings();
}

// Runs while _body and _compound still exist, so the world can let go of them before they are
// freed.
Rigidbody::~Rigidbody() {
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

// Without a PhysicsWorld the component stays unregistered and no error is raised.
void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = GetScene().GetRuntime().GetSubsystem<PhysicsWorld>()) {
        world->Register(*this);
    }
}

void Rigidbody::OnDisable() {
    if (_world != nullptr) {
        _world->Unregister(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    // Zero is refused because Bullet takes a body of mass 0 as static.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        throw std::invalid_argument("Rigidbody refused a value for mass: it must be above 0");
    }
    _mass = mass;
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplySettings();
    // A sleeping body would otherwise hang where it rests after gravity is switched on.
    _body->activate(true);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_kinematic == kinematic) {
        return;
    }
    _kinematic = kinematic;
    // Bullet files kinematic and dynamic bodies under different collision groups.
    if (_world != nullptr && !_pending) {
        _world->QueueReinsert(*this);
    } else {
        // Bullet assigns the collision group when a body is added, so one that is not placed yet
        // needs only its flags and mass changed.
        ApplySettings();
    }
}

void Rigidbody::SetDrag(float drag) {
    RequireNonNegative(drag, "drag");
    _drag = drag;
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    RequireNonNegative(angularDrag, "angularDrag");
    _angularDrag = angularDrag;
    ApplyDamping();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ApplyFactors();
}

glm::vec3 Rigidbody::GetVelocity() const noexcept {
    return ToGlm(_body->getLinearVelocity());
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    // Bullet stores the velocity as given, so the factor has to clear the frozen axes here.
    _body->setLinearVelocity(ToBt(velocity) * _body->getLinearFactor());
    _body->activate(true);
}

glm::vec3 Rigidbody::GetAngularVelocity() const noexcept {
    return ToGlm(_body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(glm::vec3 angularVelocity) {
    _body->setAngularVelocity(ToBt(angularVelocity) * _body->getAngularFactor());
    _body->activate(true);
}

bool Rigidbody::IsPlacedInWorld() const noexcept {
    return _world != nullptr && !_pending;
}

glm::vec3 Rigidbody::GetPosition() const noexcept {
    return IsPlacedInWorld() ? ToGlm(_body->getWorldTransform().getOrigin())
                             : GetTransform().GetPosition();
}

glm::quat Rigidbody::GetRotation() const noexcept {
    return IsPlacedInWorld() ? ToGlm(_body->getWorldTransform().getRotation())
                             : GetTransform().GetRotation();
}

// Force and Acceleration gather in Bullet until its next step, while Impulse and VelocityChange
// alter the velocity at once. For mass 2 and an input of 6, Impulse adds 3 to the velocity and
// VelocityChange adds 6.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (_kinematic) {
        return;
    }
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            _body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass again, so the result does not depend on it.
            _body->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            _body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            _body->setLinearVelocity(_body->getLinearVelocity() + f * _body->getLinearFactor());
            break;
    }
    _body->activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (_kinematic) {
        return;
    }
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            _body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Turned directly into a velocity change, which spares working out a torque from the
            // inertia tensor. An input of 10 with a step of 0.02 adds 0.2 radians per second per
            // call.
            _body->setAngularVelocity(_body->getAngularVelocity() +
                                      t * _body->getAngularFactor() *
                                          GetServices().GetClock().GetFixedDeltaTime());
            break;
        case ForceMode::Impulse:
            _body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            _body->setAngularVelocity(_body->getAngularVelocity() + t * _body->getAngularFactor());
            break;
    }
    _body->activate(true);
}

// Only stores the target, so GetPosition keeps its old answer until the update, and a later call
// before then replaces this one.
void Rigidbody::MovePosition(glm::vec3 position) {
    _movePosition = position;
    _body->activate(true);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    // Keeps scaled input a pure rotation; glm turns a zero quaternion into the identity.
    _moveRotation = glm::normalize(rotation);
    _body->activate(true);
}

bool Rigidbody::IsSleeping() const noexcept {
    // A kinematic body set up by ApplySettings is in DISABLE_DEACTIVATION and so never counts as
    // sleeping.
    return _body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() noexcept {
    _body->activate(true);
}

void Rigidbody::UseEmptyShape() {
    auto empty = std::make_unique<btCompoundShape>(false);
    // The body must point to the new shape before the move below frees the old one.
    _body->setCollisionShape(empty.get());
    _compound = std::move(empty);
}

// Safe to repeat after any change of settings or shape. Mass comes before gravity because
// setGravity works out the force from the body's current mass.
void Rigidbody::ApplySettings() {
    btRigidBody& body = *_body;
    if (_kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Mass 0 gives an infinite resistance to pushes, so contacts cannot move the body.
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        const btCollisionShape* shape = body.getCollisionShape();
        const bool empty = shape->isCompound() &&
                           static_cast<const btCompoundShape*>(shape)->getNumChildShapes() == 0;
        if (empty) {
            // Without colliders the body turns like a unit cube.
            inertia.setValue(_mass / 6.0f, _mass / 6.0f, _mass / 6.0f);
        } else {
            // Bullet estimates a compound's inertia from its bounding box, which means nothing
            // without children; hence the case above, where mass 3 gives 0.5 per axis.
            shape->calculateLocalInertia(_mass, inertia);
        }
        body.setMassProps(_mass, inertia);
        // Undoes only the kinematic lock, so a sleeping dynamic body stays asleep. The plain
        // setter cannot leave this state, which is why it is forced.
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
    }
    // setMassProps changes only the local inertia; this brings the world-space tensor into line.
    body.updateInertiaTensor();
    const glm::vec3 gravity =
        _world != nullptr ? _world->GetGravity() : glm::vec3(0.0f, -9.81f, 0.0f);
    if (_useGravity) {
        // The flag matters besides the value: without it Bullet's world would hand its own gravity
        // to the body when the body is added.
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    ApplyDamping();
    ApplyFactors();
}

void Rigidbody::ApplyDamping() {
    // The step of the run whose world holds the body; again when a world takes it.
    const float step = _world != nullptr ? _world->GetRuntime().GetClock().GetFixedDeltaTime()
                                         : FrameClock{}.GetFixedDeltaTime();
    _body->setDamping(BulletDamping(_drag, step), BulletDamping(_angularDrag, step));
}

glm::vec3 Rigidbody::GetLinearFactor() const noexcept {
    using C = RigidbodyConstraints;
    // FreezePositionX with FreezePositionZ gives (0, 1, 0).
    return {HasAll(_constraints, C::FreezePositionX) ? 0.0f : 1.0f,
            HasAll(_constraints, C::FreezePositionY) ? 0.0f : 1.0f,
            HasAll(_constraints, C::FreezePositionZ) ? 0.0f : 1.0f};
}

void Rigidbody::ApplyFactors() {
    using C = RigidbodyConstraints;
    const btVector3 linear = ToBt(GetLinearFactor());
    const btVector3 angular(HasAll(_constraints, C::FreezeRotationX) ? 0.0f : 1.0f,
                            HasAll(_constraints, C::FreezeRotationY) ? 0.0f : 1.0f,
                            HasAll(_constraints, C::FreezeRotationZ) ? 0.0f : 1.0f);
    _body->setLinearFactor(linear);
    _body->setAngularFactor(angular);
    // Factors filter only new pushes, so speed already present on a newly frozen axis is cleared
    // here: (3, 4, 0) with X frozen becomes (0, 4, 0).
    _body->setLinearVelocity(_body->getLinearVelocity() * linear);
    _body->setAngularVelocity(_body->getAngularVelocity() * angular);
}

}  // namespace Engine

/*
 * Runs a Bullet dynamics world and keeps it in step with the scene's transforms. Colliders and
 * bodies that enter or change are queued by handle, and Flush settles the queues before a step or
 * a query; leaving takes effect at once. In a fixed update, moved transforms go to Bullet, Bullet
 * steps, the results go back to the transforms, and contact handlers run last. A stamp on each
 * collider and body tells a move made elsewhere from one written here. The lists of placed objects
 * hold plain pointers, so these must be unregistered before they die.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ClosestRayHit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereOverlap.h"

namespace Engine {
namespace {

using BulletConvert::ToBt;
using BulletConvert::ToGlm;

constexpr float kStaticFriction = 0.6f;

// Where the world's boxes end along the ray, or a negative number when the ray misses them all.
float ExitDistance(glm::vec3 origin, glm::vec3 direction, glm::vec3 min, glm::vec3 max) noexcept {
    // The ray is in the box while it is between the planes of all three axes at once, so the
    // latest entry and the earliest exit count. From x = -5 along +x, a box from -1 to 1 is
    // entered at 4 and left at 6, and the result is 6. Starting at 0 rules out a box wholly behind
    // the origin.
    float enter = 0.0f;
    float exit = PhysicsWorld::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, and dividing would give infinity or
        // NaN. It misses when it starts outside them; otherwise this axis sets no limit.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) {
                return -1.0f;
            }
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / direction[axis];
        float t1 = (max[axis] - origin[axis]) / direction[axis];
        // A ray going the negative way meets the max plane first.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return -1.0f;
        }
    }
    return exit;
}

// The pose of a collider relative to the body it is part of, from the scene's transforms.
btTransform ChildPose(const Rigidbody& body, const Collider& collider) {
    const Transform& own = collider.GetTransform();
    const Transform& root = body.GetTransform();
    if (&own == &root) {
        // On the same object the rotations agree, so the scaled offset is enough: center (0, 1, 0)
        // at scale 2 sits at (0, 2, 0).
        return btTransform(btQuaternion::getIdentity(),
                           ToBt(collider.GetCenter() * own.GetLossyScale()));
    }
    // Only the body's position and rotation are undone. Its scale stays in the offset, because a
    // Bullet pose carries none and the shapes are built at world scale.
    const glm::quat inverse = glm::inverse(root.GetRotation());
    return ToBt(inverse * (own.TransformPoint(collider.GetCenter()) - root.GetPosition()),
                inverse * own.GetRotation());
}

struct BodyWaker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject()) {
            object->activate();
        }
        return true;
    }
};

}  // namespace

// Removes in constant time by moving the last entry into the gap: taking slot 1 from A, B, C
// leaves A, C, and C's slot becomes 1. The order changes, so a compound built from a body's list
// no longer matches it and has to be built again. The slot must be a valid index.
template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, std::size_t slot) {
    if (slot + 1 != list.size()) {
        list[slot] = list.back();
        list[slot]->_slot = slot;
    }
    list.pop_back();
}

// The Bullet world keeps plain pointers to the other four, so they are made before it and have to
// outlive it. Members are built in the order of their declaration, which therefore matters.
PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(),
                                                       _solver.get(), _configuration.get())) {
    _world->setGravity(ToBt(_gravity));
    // Statics sleep and get their boxes refreshed when they move; walking them all each step
    // would cost more than the step itself in a wall of thousands of pieces.
    _world->setForceUpdateAllAabbs(false);
    // Push overlapping bodies apart without leaving them the speed that did it, however deep
    // they went in; a hit would otherwise send a piece flying off.
    _world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
}

// Components may outlive the world. Clearing their pointers to it keeps their destructors from
// calling Unregister on a world that is gone.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : _statics) {
        _world->removeCollisionObject(c->_static.get());
        c->_place = Collider::Place::Out;
        c->_world = nullptr;
    }
    for (Rigidbody* b : _bodies) {
        if (b->_inBtWorld) {
            _world->removeRigidBody(b->_body.get());
            b->_inBtWorld = false;
        }
        for (Collider* c : b->_colliders) {
            c->_place = Collider::Place::Out;
            c->_body = nullptr;
            c->_world = nullptr;
        }
        b->_colliders.clear();
        // The old shape may point at shapes the colliders own, and those may be freed before the
        // body is.
        b->UseEmptyShape();
        b->_world = nullptr;
    }
    for (const Handle<Collider>& h : _pendingColliders) {
        // A queue can still name colliders that have died or left since they were added.
        if (Collider* c = h.Get(); c != nullptr && c->_world == this) {
            c->_place = Collider::Place::Out;
            c->_world = nullptr;
        }
    }
    for (const Handle<Rigidbody>& h : _pendingBodies) {
        if (Rigidbody* b = h.Get(); b != nullptr && b->_world == this) {
            b->_pending = false;
            b->_world = nullptr;
        }
    }
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    _gravity = gravity;
    _world->setGravity(ToBt(gravity));
    for (Rigidbody* b : _bodies) {
        if (b->_useGravity && !b->_kinematic) {
            b->_body->setGravity(ToBt(gravity));
            // A sleeping body would otherwise stay where it is, even when gravity now pulls it
            // another way.
            b->_body->activate(true);
        }
    }
}

// ---- Membership ---------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    if (collider._world != nullptr) {
        return;
    }
    collider._world = this;
    collider._serial = _nextSerial++;
    // When the counter wraps round, 0 is passed over, as it is the value of a collider that has
    // never entered a world.
    if (_nextSerial == 0) {
        _nextSerial = 1;
    }
    MarkPending(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    // An entry still in the pending queue needs no removal: Flush skips it, because the place is
    // Out by then.
    Detach(collider);
    collider._world = nullptr;
}

void PhysicsWorld::Replace(Collider& collider) {
    // The world and the serial stay as they are, so a pair that goes on touching through a rebuild
    // does not begin again.
    Detach(collider);
    MarkPending(collider);
}

void PhysicsWorld::MarkPending(Collider& collider) {
    collider._place = Collider::Place::Pending;
    // A collider may be queued twice. The first entry that is attached changes its place, and the
    // second is then skipped.
    _pendingColliders.emplace_back(collider);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._world != nullptr) {
        return;
    }
    body._world = this;
    // Until the next Flush the body is not in the list, and NearestBody does not see it.
    body._pending = true;
    _pendingBodies.emplace_back(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    // A pending body is in no list and has no colliders, so clearing the flag is enough to make
    // Flush skip it.
    if (body._pending) {
        body._pending = false;
    } else {
        if (body._inBtWorld) {
            // Done while the body still has its pose and shape, from which the area to wake is
            // taken.
            WakeBodiesAround(*body._body);
            _world->removeRigidBody(body._body.get());
            body._inBtWorld = false;
        }
        SwapRemove(_bodies, body._slot);
        // Its colliders stay in the world: static now, or part of a body further up.
        for (Collider* c : body._colliders) {
            c->_body = nullptr;
            // Detach would take entries out of the very list being walked, so the colliders are
            // requeued by hand and the list is cleared afterwards.
            MarkPending(*c);
        }
        body._colliders.clear();
        body.UseEmptyShape();
    }
    // Makes Flush skip an entry the body may still have in the reinsert queue.
    body._reinsertQueued = false;
    body._world = nullptr;
}

void PhysicsWorld::Flush() {
    if (_pendingBodies.empty() && _pendingColliders.empty() && _reinsert.empty()) {
        return;
    }
    // Bodies first, so that colliders find the body they belong to.
    std::vector<Handle<Rigidbody>> bodies;
    // Each queue is swapped out before it is walked, because the work adds entries: entering
    // bodies requeue colliders, and attached colliders queue their body. Each stage feeds a later
    // one, so a single call settles them all.
    bodies.swap(_pendingBodies);
    for (const Handle<Rigidbody>& h : bodies) {
        Rigidbody* body = h.Get();
        if (body != nullptr && body->_world == this && body->_pending) {
            EnterWorld(*body);
        }
    }
    std::vector<Handle<Collider>> colliders;
    colliders.swap(_pendingColliders);
    for (const Handle<Collider>& h : colliders) {
        Collider* collider = h.Get();
        if (collider != nullptr && collider->_world == this &&
            collider->_place == Collider::Place::Pending) {
            Attach(*collider);
        }
    }
    // Last, so that a body that gained ten colliders in this call is built once and not ten times.
    std::vector<Handle<Rigidbody>> reinsert;
    reinsert.swap(_reinsert);
    for (const Handle<Rigidbody>& h : reinsert) {
        Rigidbody* body = h.Get();
        if (body != nullptr && body->_world == this && !body->_pending && body->_reinsertQueued) {
            Reinsert(*body);
        }
    }
}

void PhysicsWorld::EnterWorld(Rigidbody& body) {
    body._pending = false;
    body._slot = _bodies.size();
    _bodies.push_back(&body);
    const Transform& t = body.GetTransform();
    const btTransform pose = ToBt(t.GetPosition(), t.GetRotation());
    body._body->setWorldTransform(pose);
    // Bullet works out velocity from the difference between these two poses, so both are set and
    // the body does not seem to have jumped here.
    body._body->setInterpolationWorldTransform(pose);
    body._synced = TransformStamp::Of(t);
    // Colliders below that were static or part of a body further up now move with this one.
    for (Collider* c : body.GetGameObject().GetComponentsInChildren<Collider>()) {
        // Pending colliders look for their body when they are attached, so they need no help here.
        if (c->_world != this || c->_place == Collider::Place::Pending || c->_body == &body) {
            continue;
        }
        // A body between the collider and this one keeps it.
        if (NearestBody(*c) == &body) {
            Detach(*c);
            MarkPending(*c);
        }
    }
    // Needed even when no collider follows, since this is what puts the body itself into the
    // Bullet world.
    QueueReinsert(body);
}

Rigidbody* PhysicsWorld::NearestBody(const Collider& collider) const {
    // The search starts at the collider's own object and goes up to the root. Bodies that are
    // pending or not in this world are passed over, so a collider can belong to one further up.
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->GetParent()) {
        for (const auto& component : t->GetGameObject().GetAllComponents()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body != nullptr && body->_world == this && !body->_pending) {
                return body;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    // Comes first, as both the static object and the body's compound take the shape from the
    // collider.
    collider.EnsureShape();
    Rigidbody* body = NearestBody(collider);
    if (body == nullptr) {
        AddStatic(collider);
        return;
    }
    collider._place = Collider::Place::Body;
    collider._body = body;
    // Reinsert adds the children in the order of this list, so the slot is also the index of the
    // child in the compound.
    collider._slot = body->_colliders.size();
    body->_colliders.push_back(&collider);
    QueueReinsert(*body);
}

void PhysicsWorld::AddStatic(Collider& collider) {
    if (!collider._static) {
        collider._static = std::make_unique<btCollisionObject>();
        collider._static->setUserPointer(&collider);
        collider._static->setFriction(kStaticFriction);
    }
    btCollisionObject& object = *collider._static;
    // Set each time, because the object is kept between placements while the shape may have been
    // rebuilt.
    object.setCollisionShape(collider._shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider._trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    // Bullet computes the box from the pose when the object is added, so the pose has to be set
    // before.
    PlaceStatic(collider);
    // Statics are never paired with each other, which would cost time and lead to nothing, as
    // neither can move.
    _world->addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    object.forceActivationState(ISLAND_SLEEPING);
    collider._place = Collider::Place::Static;
    collider._slot = _statics.size();
    _statics.push_back(&collider);
    // Sleeping bodies that the new shape touches or overlaps have to react to it.
    WakeBodiesAround(object);
}

void PhysicsWorld::PlaceStatic(Collider& collider) {
    const Transform& t = collider.GetTransform();
    // This leaves Bullet's box as it was. Adding the object computes it; for an object already in
    // the world the caller has to refresh it.
    collider._static->setWorldTransform(ToBt(t.TransformPoint(collider._center), t.GetRotation()));
    collider._synced = TransformStamp::Of(t);
}

void PhysicsWorld::Detach(Collider& collider) {
    switch (collider._place) {
        case Collider::Place::Static:
            // Before the removal, so that bodies resting on this collider start to fall.
            WakeBodiesAround(*collider._static);
            _world->removeCollisionObject(collider._static.get());
            SwapRemove(_statics, collider._slot);
            break;
        case Collider::Place::Body: {
            Rigidbody& body = *collider._body;
            SwapRemove(body._colliders, collider._slot);
            // The swap has changed the order of the list, and the compound still points at this
            // shape, so the body is taken out and built again.
            QueueReinsert(body);
            break;
        }
        case Collider::Place::Pending:
        case Collider::Place::Out:
            break;
    }
    collider._place = Collider::Place::Out;
    collider._body = nullptr;
}

void PhysicsWorld::QueueReinsert(Rigidbody& body) {
    // The body leaves Bullet at once, not at the next Flush, so the world never steps or casts
    // against a shape that is about to change.
    if (body._inBtWorld) {
        _world->removeRigidBody(body._body.get());
        body._inBtWorld = false;
    }
    // The old compound may point at shapes of colliders that are going away.
    body.UseEmptyShape();
    // One entry is enough however many colliders change before the next Flush.
    if (!body._reinsertQueued) {
        body._reinsertQueued = true;
        _reinsert.emplace_back(body);
    }
}

void PhysicsWorld::Reinsert(Rigidbody& body) {
    body._reinsertQueued = false;
    btRigidBody& rigid = *body._body;
    const auto& colliders = body._colliders;
    // The shape can be used without a compound only when its frame is the body's own: one
    // collider, on the same object, with no offset.
    const bool direct = colliders.size() == 1 &&
                        &colliders.front()->GetGameObject() == &body.GetGameObject() &&
                        colliders.front()->GetCenter() == glm::vec3(0.0f);
    // A body without colliders does not count as a trigger; it gets an empty compound below.
    bool allTriggers = !colliders.empty();
    if (direct) {
        // A lone convex shape keeps continuous collision, which Bullet offers convex shapes only.
        rigid.setCollisionShape(colliders.front()->_shape.get());
        allTriggers = colliders.front()->_trigger;
    } else {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (Collider* c : colliders) {
            compound->addChildShape(ChildPose(body, *c), c->_shape.get());
            allTriggers = allTriggers && c->_trigger;
        }
        // The body is pointed at the new compound before the assignment below frees the old one.
        rigid.setCollisionShape(compound.get());
        body._compound = std::move(compound);
    }
    // Cleared first, because the body may have been all triggers the last time it was built.
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (allTriggers) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    rigid.setCollisionFlags(flags);
    body.ApplySettings();

    const btCollisionShape* shape = rigid.getCollisionShape();
    if (!body._kinematic && shape->isConvex()) {
        btVector3 min;
        btVector3 max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        // A shape whose box measures 0.2 by 1 by 2 has a thinnest half of 0.1. It is swept once it
        // moves more than 0.1 in a step, with a sphere of radius 0.08 that fits inside it.
        const float thinnest = std::min({half.x(), half.y(), half.z()});
        // A body that moves more than its own half thickness in one step (a projectile) is
        // swept, so that it cannot pass through a piece between two steps.
        rigid.setCcdMotionThreshold(thinnest);
        rigid.setCcdSweptSphereRadius(thinnest * 0.8f);
    } else {
        // Zero turns sweeping off. It has to be written, as the same body may have had a lone
        // convex shape before.
        rigid.setCcdMotionThreshold(0.0f);
    }
    // Comes after the shape and the flags: Bullet takes the box from the one and chooses the
    // collision group by the other.
    _world->addRigidBody(&rigid);
    body._inBtWorld = true;
    if (!body._kinematic) {
        rigid.activate(true);
    }
    for (Collider* c : colliders) {
        // The poses just built in are current, so the next step need not push them again.
        c->_synced = TransformStamp::Of(c->GetTransform());
    }
}

void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    // The box is taken at the pose Bullet has now. A caller that moves an object therefore wakes
    // both before and after, once for each place.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    BodyWaker waker;
    _broadphase->aabbTest(min, max, waker);
}

// ---- The step -------------------------------------------------------------------------------

void PhysicsWorld::OnFixedUpdate(float stepSeconds) {
    Flush();
    PushMovedTransforms();
    // With 0 substeps Bullet advances by exactly this time in one go, without dividing or
    // interpolating, since the caller already runs at a fixed rate.
    _world->stepSimulation(stepSeconds, 0);
    WriteBackBodies();
    _contacts.Collect(*_dispatcher);
    // Handlers run after the step and the write-back, so they see the new transforms and can add
    // or remove things while Bullet is idle.
    _contacts.Deliver(*this);
}

void PhysicsWorld::PushMovedTransforms() {
    // Replacing a collider changes the lists walked below, so the ones to rebuild are gathered and
    // handled at the end.
    std::vector<Collider*> rebuild;
    for (Collider* c : _statics) {
        const Transform& t = c->GetTransform();
        if (TransformStamp::Of(t) == c->_synced) {
            continue;
        }
        // Rescaled, or moved under a body by a new parent: placed again from scratch.
        if (c->GetWorldScale() != c->_shapeScale || NearestBody(*c) != nullptr) {
            rebuild.push_back(c);
            continue;
        }
        WakeBodiesAround(*c->_static);
        PlaceStatic(*c);
        // Needed by hand, because Bullet does not refresh the boxes of sleeping objects here.
        _world->updateSingleAabb(c->_static.get());
        WakeBodiesAround(*c->_static);
    }
    for (Rigidbody* b : _bodies) {
        // Goes first, so that child poses are taken against the body's new place.
        PushBody(*b);
        if (!b->_inBtWorld) {
            continue;
        }
        for (Collider* c : b->_colliders) {
            const Transform& t = c->GetTransform();
            if (TransformStamp::Of(t) == c->_synced) {
                continue;
            }
            c->_synced = TransformStamp::Of(t);
            if (c->GetWorldScale() != c->_shapeScale || NearestBody(*c) != b) {
                rebuild.push_back(c);
            } else if (&c->GetGameObject() != &b->GetGameObject()) {
                // A collider on a descendant may have moved within the body.
                auto* compound = static_cast<btCompoundShape*>(b->_body->getCollisionShape());
                compound->updateChildTransform(static_cast<int>(c->_slot), ChildPose(*b, *c));
                b->_body->activate(true);
            }
        }
    }
    for (Collider* c : rebuild) {
        Replace(*c);
    }
    if (!rebuild.empty()) {
        // A second pass, so that the rebuilt colliders take part in this step and not only in the
        // next.
        Flush();
    }
}

void PhysicsWorld::PushBody(Rigidbody& body) {
    btRigidBody& rigid = *body._body;
    const Transform& t = body.GetTransform();
    // A requested move wins over a changed transform. When only one half is given, the other keeps
    // the pose Bullet has.
    if (body._movePosition || body._moveRotation) {
        btTransform pose = rigid.getWorldTransform();
        if (body._movePosition) {
            pose.setOrigin(ToBt(*body._movePosition));
        }
        if (body._moveRotation) {
            pose.setRotation(ToBt(*body._moveRotation));
        }
        body._movePosition.reset();
        body._moveRotation.reset();
        rigid.setWorldTransform(pose);
        // A kinematic body sweeps from its last pose, so Bullet gives it the velocity to push
        // others; a dynamic one is placed.
        if (!body._kinematic) {
            rigid.setInterpolationWorldTransform(pose);
        }
        rigid.activate(true);
        _world->updateSingleAabb(&rigid);
        // Tells WriteBackBodies to carry the move to the transform, which for a kinematic body it
        // otherwise leaves alone.
        body._writeBack = true;
    } else if (TransformStamp::Of(t) != body._synced) {
        const btTransform pose = ToBt(t.GetPosition(), t.GetRotation());
        rigid.setWorldTransform(pose);
        // The transform was set from outside, which is a jump and not a motion, so the body gains
        // no speed from it.
        rigid.setInterpolationWorldTransform(pose);
        rigid.activate(true);
        _world->updateSingleAabb(&rigid);
        body._synced = TransformStamp::Of(t);
    }
    // Kept for WriteBackBodies, which puts frozen axes back to these values after the step.
    body._stepStartPosition = ToGlm(rigid.getWorldTransform().getOrigin());
    body._stepStartRotation = ToGlm(rigid.getWorldTransform().getRotation());
}

void PhysicsWorld::WriteBackBodies() {
    using C = RigidbodyConstraints;
    for (Rigidbody* b : _bodies) {
        btRigidBody& rigid = *b->_body;
        if (!b->_inBtWorld) {
            continue;
        }
        glm::vec3 position = ToGlm(rigid.getWorldTransform().getOrigin());
        glm::quat rotation = ToGlm(rigid.getWorldTransform().getRotation());
        if (b->_kinematic) {
            // Only a move changes a kinematic body; otherwise the transform leads.
            if (!b->_writeBack) {
                continue;
            }
            b->_writeBack = false;
        } else {
            // A sleeping body has not moved, so its transform is left untouched.
            if (!rigid.isActive()) {
                continue;
            }
            // Frozen axes hold exactly, whatever the solver's rounding.
            const glm::vec3 held = glm::mix(b->_stepStartPosition, position, b->GetLinearFactor());
            const bool rotationHeld = HasAll(b->_constraints, C::FreezeRotation);
            if (held != position || (rotationHeld && rotation != b->_stepStartRotation)) {
                position = held;
                if (rotationHeld) {
                    rotation = b->_stepStartRotation;
                }
                // Bullet gets the corrected pose as well, or the small errors would add up over
                // the steps.
                rigid.setWorldTransform(ToBt(position, rotation));
            }
        }
        Transform& t = b->GetTransform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        // Stamped after the write, so that the next step does not take it for a move made
        // elsewhere and reset the body's pose. The colliders below are stamped for the same
        // reason.
        b->_synced = TransformStamp::Of(t);
        for (Collider* c : b->_colliders) {
            c->_synced = TransformStamp::Of(c->GetTransform());
        }
    }
}

// ---- Queries -------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance,
                                                std::uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, std::uint32_t layerMask) {
    // Colliders enabled or changed since the last step are found. Moved transforms reach Bullet in
    // the fixed update, not here.
    Flush();
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused together with zero and negative
    // values.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    direction /= length;
    // Bullet casts segments: end this one where the world's boxes end.
    btVector3 worldMin;
    btVector3 worldMax;
    _broadphase->getBroadphaseAabb(worldMin, worldMax);
    const float exit = ExitDistance(origin, direction, ToGlm(worldMin), ToGlm(worldMax));
    if (exit < 0.0f) {
        return std::nullopt;
    }
    // An infinite distance has no end point to cast to, so the cast stops just past the boxes.
    // With boxes ending at 6 the reach is 7, or 4 when the caller asks for at most 4. The extra
    // unit keeps surfaces at the very edge within the cast.
    const float reach = std::min(maxDistance, exit + 1.0f);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * reach);
    ClosestRayHit result(from, to, reach, layerMask);
    _world->rayTest(from, to, result);
    if (!result.hasHit() || result.collider == nullptr) {
        return std::nullopt;
    }
    RaycastHit hit;
    // The fraction is a share of the segment that was cast: 0.5 of a reach of 7 is 3.5.
    hit.distance = result.m_closestHitFraction * reach;
    if (hit.distance > maxDistance) {
        return std::nullopt;
    }
    hit.point = origin + direction * hit.distance;
    hit.normal = glm::normalize(ToGlm(result.m_hitNormalWorld));
    hit.collider = result.collider;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius,
                                                   std::uint32_t layerMask) {
    Flush();
    // A radius of zero is allowed; negative, NaN and infinite ones give an empty result.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        return {};
    }
    btSphereShape sphere(radius);
    // The probe is passed to the test without being added to the world, so it can live on the
    // stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    // Each query gets a number of its own. After a wrap 0 is passed over, because colliders start
    // with it.
    if (++_queryStamp == 0) {
        _queryStamp = 1;
    }
    SphereOverlap result(probe, layerMask, _queryStamp);
    _world->contactTest(&probe, result);
    // A member of a local is not moved on return by itself, so without this the list would be
    // copied.
    return std::move(result.colliders);
}

}  // namespace Engine

/*
 * Turns Bullet's contact manifolds into one message for each pair of colliders that has just begun
 * to touch. Collect compares the pairs of this step with those of the step before and stores the
 * new ones; Deliver then sends them to the components on both sides. The two are separate because
 * handlers may change the world, which must not happen while manifolds are being read.
 */
#include "engine/physics/ContactBegins.h"

#include <algorithm>
#include <exception>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderLookup.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// Manifold points farther apart than this are Bullet's look-ahead, not a touch.
constexpr float kTouchDistance = 0.02f;

// The smaller serial goes in the upper half, so the order of the two does not matter: 7 and 3 give
// (3 << 32) | 7, as do 3 and 7.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) noexcept {
    const auto lo = static_cast<std::uint64_t>(std::min(a, b));
    const auto hi = static_cast<std::uint64_t>(std::max(a, b));
    return (lo << 32) | hi;
}

void Send(GameObject& object, const Contact& contact) {
    const auto& components = object.GetAllComponents();
    // Handlers may add components; walk by index on the live list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        // A handler that throws is logged, and the components after it are still told.
        try {
            component.OnContactBegin(contact);
        } catch (const std::exception& e) {
            Log::Error("OnContactBegin of a component on '" + object.GetName() +
                       "' failed: " + e.what());
        } catch (...) {
            Log::Error("OnContactBegin of a component on '" + object.GetName() +
                       "' failed with an unknown error");
        }
    }
}

// Tells the collider's object, and its body's object when that is an ancestor.
void Send(Collider& collider, const Contact& contact) {
    GameObject& own = collider.GetGameObject();
    Rigidbody* body = collider.GetAttachedRigidbody();
    Send(own, contact);
    if (body != nullptr && &body->GetGameObject() != &own && body->IsActiveAndEnabled()) {
        Send(body->GetGameObject(), contact);
    }
}

}  // namespace

void ContactBegins::Collect(btDispatcher& dispatcher) {
    _touchingNow.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            if (p.getDistance() > kTouchDistance) {
                continue;
            }
            Collider* a = ColliderLookup::Of(m.getBody0(), p.m_index0);
            Collider* b = ColliderLookup::Of(m.getBody1(), p.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            const std::uint64_t key = PairKey(a->_serial, b->_serial);
            // The insert comes first so that a pair that goes on touching is carried over to the
            // next step. It also drops the further points of a pair, so a box resting on four
            // points begins once, with the first point near enough.
            if (!_touchingNow.insert(key).second || _touching.contains(key)) {
                continue;
            }
            // Halfway between the two surfaces, which may be slightly apart or overlap.
            const glm::vec3 point = (BulletConvert::ToGlm(p.getPositionWorldOnA()) +
                                     BulletConvert::ToGlm(p.getPositionWorldOnB())) *
                                    0.5f;
            _begins.push_back(
                {a, b, a->_serial, b->_serial, point, BulletConvert::ToGlm(p.m_normalWorldOnB)});
        }
    }
    // This step's pairs become the ones to compare with; the old set is emptied by the next
    // Collect.
    _touching.swap(_touchingNow);
}

void ContactBegins::Deliver(const PhysicsWorld& world) {
    std::vector<Begin> begins;
    // Taken out first, so that a handler that leads to Clear does not change the list being
    // walked.
    begins.swap(_begins);
    const auto inWorld = [&world](const Handle<Collider>& h, std::uint32_t serial) {
        const Collider* c = h.Get();
        // The serial catches a collider that left and came back during a handler: the pointer is
        // the same, but the touch belongs to its earlier stay.
        return c != nullptr && c->_world == &world && c->_serial == serial;
    };
    for (const Begin& e : begins) {
        if (!inWorld(e.a, e.serialA) || !inWorld(e.b, e.serialB)) {
            continue;
        }
        Collider& a = *e.a.Get();
        Collider& b = *e.b.Get();
        Send(a, Contact{b.GetGameObject(), Handle<Component>(&b), e.point, e.normalOnB});
        if (inWorld(e.a, e.serialA) && inWorld(e.b, e.serialB)) {
            // The normal is turned round, so that for both receivers it points towards their own
            // collider.
            Send(b, Contact{a.GetGameObject(), Handle<Component>(&a), e.point, -e.normalOnB});
        }
    }
}

// Pairs that still touch at the next Collect count as new after this.
void ContactBegins::Clear() {
    _begins.clear();
    _touching.clear();
    _touchingNow.clear();
}

}  // namespace Engine

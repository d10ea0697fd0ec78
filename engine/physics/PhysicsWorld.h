#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Ray.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/ContactBegins.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace Engine {

class Collider;
class Rigidbody;

// The runtime's physics world on Bullet. Each fixed update it pushes moved transforms into the
// world, takes one Bullet step of the update's length, writes dynamic bodies back to their
// transforms and tells both objects of every newly touching collider pair. Add it to the runtime
// before scenes are built: colliders enabled while it is missing stay out of the world.
class PhysicsWorld final : public Subsystem {
public:
    [[nodiscard]] SubsystemPhase GetPhase() const noexcept override {
        return SubsystemPhase::Physics;
    }
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer but "Ignore Raycast" (2).
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr std::uint32_t kAllLayers = ~0u;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnFixedUpdate(float stepSeconds) override;

    [[nodiscard]] glm::vec3 GetGravity() const noexcept { return _gravity; }
    void SetGravity(glm::vec3 gravity);

    // The first collider along the ray within maxDistance; a collider that holds the ray's start
    // is passed over. Queries see colliders created, enabled or reshaped at once; those moved by
    // code since the last fixed update are found where that update left them.
    [[nodiscard]] std::optional<RaycastHit> Raycast(
        glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers);
    [[nodiscard]] std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = kInfinity,
        std::uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider whose shape touches or lies inside the sphere, each once, in the order the
    // world finds them.
    [[nodiscard]] std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                                       std::uint32_t layerMask = kAllLayers);

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // Takes the collider out and lets the next flush place it again, e.g. after a shape change.
    void Replace(Collider& collider);

    // Carries out pending entries and rebuilds bodies whose colliders changed.
    void Flush();
    void MarkPending(Collider& collider);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void AddStatic(Collider& collider);
    void EnterWorld(Rigidbody& body);
    void QueueReinsert(Rigidbody& body);
    void Reinsert(Rigidbody& body);
    [[nodiscard]] Rigidbody* NearestBody(const Collider& collider) const;
    void PlaceStatic(Collider& collider);
    void WakeBodiesAround(const btCollisionObject& object);

    template <class T>
    static void SwapRemove(std::vector<T*>& list, std::size_t slot);

    void PushMovedTransforms();
    void PushBody(Rigidbody& body);
    void WriteBackBodies();

    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    std::vector<Collider*> _statics;
    std::vector<Rigidbody*> _bodies;
    std::vector<Handle<Collider>> _pendingColliders;
    std::vector<Handle<Rigidbody>> _pendingBodies;
    std::vector<Handle<Rigidbody>> _reinsert;
    std::uint32_t _nextSerial = 1;
    std::uint32_t _queryStamp = 0;
    ContactBegins _contacts;
};

}  // namespace Engine

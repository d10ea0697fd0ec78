#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

class btDispatcher;

namespace Engine {

class Collider;
class PhysicsWorld;

// Finds the collider pairs that touch after a fixed update and were not touching after the one
// before, and tells both sides. A pair is named by the colliders' serials, so a collider that
// left the world and came back begins afresh.
class ContactBegins {
public:
    // Reads Bullet's contact manifolds; call once after each step.
    void Collect(btDispatcher& dispatcher);
    // Tells the objects of every pair collected, dropping pairs whose collider has left `world`
    // meanwhile (handlers run in between and may deactivate or destroy anything).
    void Deliver(const PhysicsWorld& world);
    void Clear();

private:
    struct Begin {
        Handle<Collider> a;
        Handle<Collider> b;
        std::uint32_t serialA;
        std::uint32_t serialB;
        glm::vec3 point;
        glm::vec3 normalOnB;  // from b towards a
    };

    std::vector<Begin> _begins;
    std::unordered_set<std::uint64_t> _touching;  // after the last step
    std::unordered_set<std::uint64_t> _touchingNow;
};

}  // namespace Engine

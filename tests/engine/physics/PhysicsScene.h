/*
 * Gives physics tests a runtime with a physics world and an open scene, along with helpers to
 * place shapes, step time and cast rays. Members are initialised in the order they are declared,
 * so the runtime has to stay ahead of the world and scene taken from it.
 */
#pragma once
// A small scene with a physics world, stepped one fixed update per frame.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Keeps every contact begin its object receives.
struct ContactLog : Engine::Component {
    // Holds copies, so a test can read them after the callback has returned.
    std::vector<Engine::Contact> contacts;
    void OnContactBegin(const Engine::Contact& contact) override { contacts.push_back(contact); }
};

class PhysicsScene : public ::testing::Test {
protected:
    // Fifty steps make one second.
    static constexpr float kStep = 0.02f;

    Engine::Runtime runtime;
    Engine::PhysicsWorld& world = runtime.AddSubsystem<Engine::PhysicsWorld>();
    Engine::Scene& scene = runtime.OpenEmptyScene();

    void Steps(int count) { runtime.RunFrames(count, kStep); }

    // Adds a collider but no rigidbody, so the box stays where it is put when a ball hits it.
    Engine::GameObject& Box(const std::string& name, glm::vec3 position,
                            glm::vec3 size = glm::vec3(1.0f)) {
        Engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider>(size);
        return object;
    }

    // A dynamic ball that floats unless told otherwise.
    Engine::GameObject& Ball(const std::string& name, glm::vec3 position, float radius = 0.25f,
                             bool gravity = false) {
        Engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::SphereCollider>(radius);
        object.AddComponent<Engine::Rigidbody>().SetUseGravity(gravity);
        return object;
    }

    // Turns a miss into a null pointer, so that hits and misses can be compared alike.
    [[nodiscard]] Engine::Collider* HitAlong(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance = Engine::PhysicsWorld::kInfinity) {
        auto hit = world.Raycast(origin, direction, maxDistance);
        return hit ? hit->collider : nullptr;
    }
};

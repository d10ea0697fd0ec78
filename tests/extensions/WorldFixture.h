/*
 * Gives tests one runtime that they advance in steps of equal length, with physics running and
 * input coming from a script.
 */
#pragma once
// A scene with a physics world, scripted input and a 1080 × 1920 screen.

#include <string>

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    WorldFixture() { runtime.GetServices().GetScreen().SetSize(1080, 1920); }

    // Steps(50) runs 50 frames of 0.02 s, which is one second of game time.
    void Steps(int count) { runtime.RunFrames(count, kStep); }

    Engine::GameObject& Make(std::string name, glm::vec3 position) {
        Engine::GameObject& object = scene.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Must stay the first member: the references below are initialised from it in order of
    // declaration, and they are valid only while it lives.
    Engine::Runtime runtime;
    Engine::PhysicsWorld& world = runtime.AddSubsystem<Engine::PhysicsWorld>();
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
    Engine::Scene& scene = runtime.OpenEmptyScene();

private:
};

// Whether two rotations turn alike (q and -q are the same turn).
inline ::testing::AssertionResult SameTurn(glm::quat a, glm::quat b) {
    const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // |dot| is the cosine of half the angle between the two turns, so this limit lets a difference
    // of about half a degree pass. A NaN fails the comparison and is reported as a difference.
    if (d > 1.0f - 1e-5f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rotations differ: |dot| = " << d;
}

/*
 * Checks the rigidbody helpers for redirecting, jumping, freezing and rotating on one ball in a
 * simulated world. Velocity and constraints can be read straight back after some calls, but jumps
 * and turns are read only after a simulation step. Tests that set the rotation through the
 * transform also step once before calling the helper, so that the body starts from that rotation.
 */
#include "extensions/PhysicsBodyExtensionMethods.h"

#include <glm/gtc/quaternion.hpp>

#include "WorldFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using MCorvelUtils::ExtensionMethods::PhysicsBodyExtensionMethods;
using Space = PhysicsBodyExtensionMethods::Space;
using Engine::RigidbodyConstraints;

namespace {
// The order of the two members matters: references are initialised in declaration order, and
// body's initialiser adds its components to ball. Gravity is off so that a step does not add a
// fall to the velocities under test.
class PhysicsBodies : public WorldFixture {
protected:
    Engine::GameObject& ball = Make("Ball", {0, 5, 0});
    Engine::Rigidbody& body = [this]() -> Engine::Rigidbody& {
        ball.AddComponent<Engine::SphereCollider>(0.5f);
        auto& b = ball.AddComponent<Engine::Rigidbody>();
        b.SetUseGravity(false);
        return b;
    }();
};
}  // namespace

TEST_F(PhysicsBodies, ChangeDirectionKeepsTheSpeed) {
    // The speed is 5, from 3 and 4, so turning it towards z must give (0, 0, 5).
    body.SetVelocity({3, 4, 0});
    PhysicsBodyExtensionMethods::ChangeDirection(body, {0, 0, 1});
    const glm::vec3 v = body.GetVelocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    EXPECT_NEAR(v.z, 5.0f, 1e-5f);
}

TEST_F(PhysicsBodies, JumpChangesVelocityAlongTheBodysOwnUp) {
    body.SetMass(10.0f);
    // A quarter turn about z carries the body's up from +y to -x, so a jump along the world's up
    // would show in y instead.
    ball.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    Steps(1);
    // The mass is 10 but the velocity still changes by the full 2, so the jump strength is a
    // change of speed and not an impulse divided by mass.
    PhysicsBodyExtensionMethods::Jump(body, 2.0f);
    Steps(1);
    const glm::vec3 v = body.GetVelocity();
    EXPECT_NEAR(v.x, -2.0f, 1e-4f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    // Without a strength the jump adds 5, taking x from -2 to -7.
    PhysicsBodyExtensionMethods::Jump(body);
    Steps(1);
    EXPECT_NEAR(body.GetVelocity().x, -7.0f, 1e-4f);
}

TEST_F(PhysicsBodies, FreezingAddsToTheAxesAlreadyLocked) {
    // The rows that start with a lock fail if a helper overwrites the constraints instead of
    // combining them: freezing rotation must keep the Y position lock.
    const struct {
        const char* operation;
        void (*freeze)(Engine::Rigidbody&);
        RigidbodyConstraints before;
        RigidbodyConstraints after;
    } cases[] = {
        {"FreezePosition", PhysicsBodyExtensionMethods::FreezePosition, RigidbodyConstraints::None,
         RigidbodyConstraints::FreezePosition},
        {"FreezeRotation", PhysicsBodyExtensionMethods::FreezeRotation, RigidbodyConstraints::None,
         RigidbodyConstraints::FreezeRotation},
        {"FreezeRotation", PhysicsBodyExtensionMethods::FreezeRotation,
         RigidbodyConstraints::FreezePositionY,
         RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY},
        {"FreezePosition", PhysicsBodyExtensionMethods::FreezePosition,
         RigidbodyConstraints::FreezeRotation, RigidbodyConstraints::FreezeAll},
        {"FreezeAll", PhysicsBodyExtensionMethods::FreezeAll, RigidbodyConstraints::None,
         RigidbodyConstraints::FreezeAll},
    };
    for (const auto& c : cases) {
        body.SetConstraints(c.before);
        c.freeze(body);
        EXPECT_EQ(body.GetConstraints(), c.after) << c.operation;
    }
}

TEST_F(PhysicsBodies, RotateTurnsAboutTheBodysOwnOrTheWorldsAxes) {
    // The start is tilted about x because turns about x and y do not commute. Start * yaw turns
    // about the body's own y and yaw * start about the world's, so the two give different results;
    // from an untilted start they would be equal.
    const glm::quat start = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    const glm::quat yaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const struct {
        const char* form;
        void (*rotate)(Engine::Rigidbody&);
        glm::quat expected;
    } cases[] = {
        {"angles, own axes",
         [](Engine::Rigidbody& b) { PhysicsBodyExtensionMethods::Rotate(b, 0, 90, 0); },
         start * yaw},
        {"angles, world axes",
         [](Engine::Rigidbody& b) {
             PhysicsBodyExtensionMethods::Rotate(b, 0, 90, 0, Space::World);
         },
         yaw * start},
        {"Euler vector, own axes",
         [](Engine::Rigidbody& b) { PhysicsBodyExtensionMethods::Rotate(b, glm::vec3(0, 90, 0)); },
         start * yaw},
        {"axis, own axes",
         [](Engine::Rigidbody& b) {
             // The axis has length 2 but the turn is still 90 degrees, so only its direction
             // counts.
             PhysicsBodyExtensionMethods::Rotate(b, glm::vec3(0, 2, 0), 90.0f);
         },
         start * yaw},
        {"axis, world axes",
         [](Engine::Rigidbody& b) {
             PhysicsBodyExtensionMethods::Rotate(b, glm::vec3(0, 1, 0), 90.0f, Space::World);
         },
         yaw * start},
    };
    for (const auto& c : cases) {
        // Puts the ball back to the tilted start, since the previous row has turned it.
        ball.GetTransform().SetRotation(start);
        Steps(1);
        c.rotate(body);
        Steps(1);
        EXPECT_TRUE(SameTurn(ball.GetTransform().GetRotation(), c.expected)) << c.form;
    }
}

/*
 * Runs rigid bodies through small scenes and compares where they end up with hand-worked motion.
 * Each test builds its bodies with the helpers inherited from PhysicsScene, changes a setting or
 * pushes a body, and calls Steps to let simulated time pass. It then reads the result back from
 * the Transform, the Rigidbody or a ray cast. Forces and kinematic moves are requested first and
 * read only after a step. Tolerances leave room for the error of fixed steps, while exact
 * comparisons mark values the simulation must not touch at all.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"

using Engine::GameObject;
using Engine::Rigidbody;
using Engine::RigidbodyConstraints;

namespace {

// Adds nothing to PhysicsScene; it only gives these tests a suite name of their own.
class Bodies : public PhysicsScene {};

TEST_F(Bodies, GravityMakesABodyFall) {
    GameObject& ball = Ball("Ball", {0, 10, 0}, 0.25f, true);
    Steps(50);  // one second
    // The formula is for continuous motion and gives 5.095. Fifty steps that update speed before
    // position fall 9.81 × 0.0004 × 1275 = 5.003 and end at 4.997, which the 0.1 tolerance just
    // admits.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 10.0f - 0.5f * 9.81f, 0.1f);
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->GetVelocity().y, -9.81f, 0.05f);
}

TEST_F(Bodies, BodyWithoutGravityKeepsItsVelocity) {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetVelocity({1, 2, 0});
    Steps(50);
    EXPECT_NEAR(ball.GetTransform().GetPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 2.0f, 1e-3f);
}

// The same push of 8 is given in each mode to a body of mass 4. VelocityChange and Acceleration
// ignore the mass, giving 8 and 8 × 0.02 = 0.16; Impulse and Force divide by it, giving 2 and 2 ×
// 0.02 = 0.04.
TEST_F(Bodies, PushModesTellMassApart) {
    struct Case {
        Engine::ForceMode mode;
        float mass;
        float expectedSpeed;
    };
    const Case cases[] = {
        {Engine::ForceMode::VelocityChange, 4.0f, 8.0f},
        {Engine::ForceMode::Impulse, 4.0f, 2.0f},
        {Engine::ForceMode::Force, 4.0f, 8.0f / 4.0f * kStep},
        {Engine::ForceMode::Acceleration, 4.0f, 8.0f * kStep},
    };
    for (const Case& c : cases) {
        GameObject& ball = Ball("Ball", {0, 0, 0});
        auto& body = *ball.GetComponent<Rigidbody>();
        body.SetMass(c.mass);
        body.AddForce({8, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.GetVelocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // The next case puts its ball at the same spot, so this one has to go first or the two
        // would overlap.
        scene.Destroy(ball);
    }
}

TEST_F(Bodies, FrozenAxisDoesNotMove) {
    const RigidbodyConstraints freezes[] = {RigidbodyConstraints::FreezePositionX,
                                            RigidbodyConstraints::FreezePositionY,
                                            RigidbodyConstraints::FreezePositionZ};
    for (int axis = 0; axis < 3; ++axis) {
        GameObject& ball = Ball("Ball", {0, 5, 0}, 0.25f, true);
        auto& body = *ball.GetComponent<Rigidbody>();
        body.SetConstraints(freezes[axis]);
        // The push has a part along each axis, so the frozen one is really being driven. In half a
        // second the free axes move about 1.5 in x, 0.7 in y (2 up, less some 1.3 of fall) and 2.5
        // in z, all above the 0.5 asked for below.
        body.AddForce({3, 4, 5}, Engine::ForceMode::VelocityChange);
        const glm::vec3 start = ball.GetTransform().GetPosition();
        Steps(25);
        const glm::vec3 end = ball.GetTransform().GetPosition();
        for (int other = 0; other < 3; ++other) {
            if (other == axis) {
                // Compared exactly: a frozen axis must keep its very value, not merely drift too
                // little to notice.
                EXPECT_EQ(end[other], start[other]) << "axis " << axis;
            } else {
                EXPECT_GT(std::abs(end[other] - start[other]), 0.5f) << "axis " << axis;
            }
        }
        scene.Destroy(ball);
        Steps(1);
    }
}

TEST_F(Bodies, FrozenRotationKeepsTheBodyUpright) {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    body.SetAngularVelocity({0, 3, 0});
    // Spin is given both ways, as a set angular velocity and as a torque, because the constraint
    // has to hold against each.
    body.AddTorque({5, 5, 5}, Engine::ForceMode::Impulse);
    Steps(10);
    // glm's constructor takes w first, so this is the identity, the rotation the ball started
    // with.
    EXPECT_EQ(ball.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(Bodies, KinematicRotationMoveTurnsTheBody) {
    // A slab 4 long in x and 0.2 thick in z. Its half length of 2 covers the ray at x = 1.5, while
    // the ray at z = 1.5 passes well clear of its half thickness of 0.1.
    GameObject& door = Box("Door", {0, 0, 0}, {4, 1, 0.2f});
    auto& body = door.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    // Along x before the turn, so a ray down the z axis at x = 1.5 meets it.
    EXPECT_NE(HitAlong({1.5f, 0, -5}, {0, 0, 1}), nullptr);
    EXPECT_EQ(HitAlong({-5, 0, 1.5f}, {1, 0, 0}), nullptr);

    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    body.MoveRotation(turned);
    Steps(1);

    // The dot product of two unit quaternions is 1 when they are the same rotation. Transform and
    // body are checked separately, since both have to receive the turn.
    EXPECT_NEAR(glm::dot(door.GetTransform().GetRotation(), turned), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(body.GetRotation(), turned), 1.0f, 1e-5f);
    // The two rays swap results, which shows that the collider turned along with the transform.
    EXPECT_EQ(HitAlong({1.5f, 0, -5}, {0, 0, 1}), nullptr);
    EXPECT_NE(HitAlong({-5, 0, 1.5f}, {1, 0, 0}), nullptr);
}

TEST_F(Bodies, KinematicMovePushesADynamicBody) {
    GameObject& paddle = Box("Paddle", {0, 0, 0}, {2, 2, 0.5f});
    auto& body = paddle.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    GameObject& ball = Ball("Ball", {0, 0, 1}, 0.4f);
    for (int i = 1; i <= 10; ++i) {
        // Each target lies 0.1 further on and is reached in one step of 0.02 s, so the paddle
        // travels at 5 units a second. Its front face ends at 1.25, and a ball of radius 0.4 in
        // front of it must then be at 1.65 or beyond.
        body.MovePosition({0, 0, 0.1f * static_cast<float>(i)});
        Steps(1);
    }
    EXPECT_NEAR(paddle.GetTransform().GetPosition().z, 1.0f, 1e-5f);
    EXPECT_GT(ball.GetTransform().GetPosition().z, 1.5f);
    EXPECT_GT(ball.GetComponent<Rigidbody>()->GetVelocity().z, 0.5f);
}

TEST_F(Bodies, TransformSetByCodePlacesTheBody) {
    GameObject& ball = Ball("Ball", {0, 10, 0}, 0.25f, true);
    Steps(10);
    // The ball is already falling at about 2 units a second. The new position must win over the
    // simulated one, and the single step after it costs only some 0.04 of height, inside the 0.1
    // allowed.
    ball.GetTransform().SetPosition({5, 20, 0});
    Steps(1);
    EXPECT_NEAR(ball.GetTransform().GetPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 20.0f, 0.1f);
}

TEST_F(Bodies, DragSlowsABody) {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetDrag(1.0f);
    body.SetVelocity({10, 0, 0});
    Steps(50);
    // Each step keeps 1 - drag × 0.02 of the speed.
    EXPECT_NEAR(body.GetVelocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.05f);
}

TEST_F(Bodies, BadSettingsAreRefusedByName) {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    EXPECT_THROW(body.SetMass(0.0f), std::invalid_argument);
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for zero or less would let it through.
    EXPECT_THROW(body.SetMass(NAN), std::invalid_argument);
    EXPECT_THROW(body.SetDrag(-1.0f), std::invalid_argument);
    EXPECT_THROW(ball.GetComponent<Engine::SphereCollider>()->SetRadius(-1.0f),
                 std::invalid_argument);
    EXPECT_THROW(ball.AddComponent<Engine::BoxCollider>(glm::vec3(1, -1, 1)),
                 std::invalid_argument);
    // A refused value must leave the old one in force: the mass is still 1 and the radius still
    // the 0.25 the ball was made with.
    EXPECT_EQ(body.GetMass(), 1.0f);
    EXPECT_EQ(ball.GetComponent<Engine::SphereCollider>()->GetRadius(), 0.25f);
}

}  // namespace

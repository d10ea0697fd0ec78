/*
 * Checks how contacts between colliders reach the components of the objects involved. Each test
 * builds boxes and balls with the fixture's helpers, hangs recording or misbehaving components on
 * them, gives a body a velocity and steps the world. It then reads the recorded contacts, the
 * final positions or the log. Counts matter as much as contents, since a pair that stays in touch
 * must be reported once.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Log.h"

using Engine::GameObject;

namespace {

class Contacts : public PhysicsScene {};

// Deactivates its object on the first contact, as a spent projectile does.
struct DeactivateOnContact : Engine::Component {
    // Counts the calls, so a test can see that no further contact arrives once the object is
    // inactive.
    int calls = 0;
    void OnContactBegin(const Engine::Contact&) override {
        ++calls;
        GetGameObject().SetActive(false);
    }
};

// The exception must not escape the step. Its text is what the test looks for in the log.
struct ThrowOnContact : Engine::Component {
    void OnContactBegin(const Engine::Contact&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, PushedBodyDeliversOneBeginToBothObjects) {
    // At 70 units per second the ball moves 1.4 a step: the thin piece must stop it as well.
    for (float thickness : {1.0f, 0.05f}) {
        GameObject& wall = Box("Wall", {0, 0, 10}, {4, 4, thickness});
        GameObject& ball = Ball("Ball", {0, 0, 0});
        auto& wallLog = wall.AddComponent<ContactLog>();
        auto& ballLog = ball.AddComponent<ContactLog>();
        ball.GetComponent<Engine::Rigidbody>()->AddForce({0, 0, 70},
                                                         Engine::ForceMode::VelocityChange);

        // The ball has 9.25 units to go to the thick wall and arrives in the 7th step. The
        // remaining steps would show a contact reported twice or a ball that slips through later.
        Steps(60);

        // The near face is at 9.5 for the thick wall and 9.975 for the thin one. The ball's centre
        // stops its radius of 0.25 before that.
        const float face = 10.0f - thickness / 2.0f;
        // These must end the test on failure, because the checks below read the first element.
        ASSERT_EQ(ballLog.contacts.size(), 1u) << thickness;
        ASSERT_EQ(wallLog.contacts.size(), 1u) << thickness;
        EXPECT_EQ(ballLog.contacts[0].other.Get(), &wall);
        EXPECT_EQ(ballLog.contacts[0].collider.Get(), wall.GetComponent<Engine::BoxCollider>());
        EXPECT_EQ(wallLog.contacts[0].other.Get(), &ball);
        EXPECT_EQ(wallLog.contacts[0].collider.Get(), ball.GetComponent<Engine::SphereCollider>());
        // Each side's normal points away from the object it touched.
        EXPECT_LT(ballLog.contacts[0].normal.z, -0.9f);
        EXPECT_GT(wallLog.contacts[0].normal.z, 0.9f);
        EXPECT_NEAR(ballLog.contacts[0].point.z, face, 0.05f);
        EXPECT_NEAR(ball.GetTransform().GetPosition().z, face - 0.25f, 0.05f);
        // Both objects go before the next round, whose wall and ball stand in the same places.
        scene.Destroy(wall);
        scene.Destroy(ball);
        Steps(1);
    }
}

TEST_F(Contacts, PairThatSeparatedBeginsAgain) {
    Box("Wall", {0, 0, 3});
    GameObject& ball = Ball("Ball", {0, 0, 0});
    auto& log = ball.AddComponent<ContactLog>();
    auto& body = *ball.GetComponent<Engine::Rigidbody>();

    body.AddForce({0, 0, 10}, Engine::ForceMode::VelocityChange);
    // The wall's face is at 2.5, so the ball's centre has 2.25 units to travel. At 10 units per
    // second that takes 12 steps of the 30.
    Steps(30);
    ASSERT_EQ(log.contacts.size(), 1u);

    ball.GetTransform().SetPosition({0, 0, 0});
    body.SetVelocity({0, 0, 0});
    // A few steps apart let the world see that the pair has separated. Parting adds no contact to
    // the log, so the count stays at 1.
    Steps(5);
    EXPECT_EQ(log.contacts.size(), 1u);

    body.AddForce({0, 0, 10}, Engine::ForceMode::VelocityChange);
    Steps(30);
    EXPECT_EQ(log.contacts.size(), 2u);
}

TEST_F(Contacts, RestingBodyBeginsOnceWithEachSupport) {
    GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& ball = Ball("Ball", {0, 2, 0}, 0.5f, true);
    auto& floorLog = floor.AddComponent<ContactLog>();
    // Four seconds are enough to land and then lie still for a while. Resting on the floor must
    // not count as a new contact in later steps. The floor's top is at 0, so the centre ends at
    // the radius, 0.5.
    Steps(200);
    EXPECT_EQ(floorLog.contacts.size(), 1u);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.5f, 0.05f);
}

TEST_F(Contacts, HandlerMayDeactivateItsOwnObject) {
    Box("Near", {0, 0, 3}, {4, 4, 1});
    GameObject& ball = Ball("Ball", {0, 0, 0});
    auto& spent = ball.AddComponent<DeactivateOnContact>();
    ball.GetComponent<Engine::Rigidbody>()->AddForce({0, 0, 70}, Engine::ForceMode::VelocityChange);
    Steps(30);
    EXPECT_EQ(spent.calls, 1);
    EXPECT_FALSE(ball.IsActiveSelf());
    // The ray runs along the ball's path. The ball stopped in front of the wall and would be hit
    // first if its collider were still in the world.
    EXPECT_EQ(HitAlong({0, 0, -5}, {0, 0, 1}),
              scene.FindByName("Near")->GetComponent<Engine::Collider>());
}

TEST_F(Contacts, FailingHandlerIsLoggedAndOthersStillHear) {
    Engine::LogCapture capture;
    GameObject& wall = Box("Wall", {0, 0, 2});
    // Added before the log on the same object, so the failure comes from a component that sits
    // ahead of one that must still be told.
    wall.AddComponent<ThrowOnContact>();
    auto& wallLog = wall.AddComponent<ContactLog>();
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Engine::Rigidbody>()->AddForce({0, 0, 20}, Engine::ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(wallLog.contacts.size(), 1u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "OnContactBegin"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "boom"));
}

TEST_F(Contacts, TriggerLetsBodiesThroughAndStillReportsThem) {
    GameObject& gate = Box("Gate", {0, 0, 3}, {4, 4, 0.5f});
    gate.GetComponent<Engine::BoxCollider>()->SetTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.GetComponent<Engine::Rigidbody>()->AddForce({0, 0, 5}, Engine::ForceMode::VelocityChange);
    // In 1.2 s at 5 units per second the ball covers 6 units. Ending past 5 shows that the gate,
    // which ends at 3.25, did not hold it up.
    Steps(60);
    EXPECT_EQ(gateLog.contacts.size(), 1u);
    EXPECT_GT(ball.GetTransform().GetPosition().z, 5.0f);
}

TEST_F(Contacts, ChildColliderOfABodyReportsToItsObjectAndTheBodys) {
    Box("Wall", {0, 0, 5}, {4, 4, 1});
    GameObject& rig = scene.CreateObject("Rig");
    // The rig has a body but no collider of its own, so a contact it hears of must come from the
    // nose.
    rig.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
    GameObject& nose = scene.CreateObject("Nose", &rig.GetTransform());
    nose.GetTransform().SetLocalPosition({0, 0, 1});
    nose.AddComponent<Engine::SphereCollider>(0.25f);
    auto& rigLog = rig.AddComponent<ContactLog>();
    auto& noseLog = nose.AddComponent<ContactLog>();

    rig.GetComponent<Engine::Rigidbody>()->AddForce({0, 0, 10}, Engine::ForceMode::VelocityChange);
    Steps(60);

    // One touch of the nose is reported once to each of the two objects, and not twice to either.
    EXPECT_EQ(rigLog.contacts.size(), 1u);
    EXPECT_EQ(noseLog.contacts.size(), 1u);
    // The nose leads: the rig stops one unit short of where the ball alone would.
    EXPECT_NEAR(rig.GetTransform().GetPosition().z, 5.0f - 0.5f - 0.25f - 1.0f, 0.05f);
}

}  // namespace

/*
 * Checks raycasts and sphere overlap queries against a few boxes, balls and a capsule whose
 * distances can be worked out by hand. The tests place colliders and then query the world, with no
 * simulation step of their own in between, so a query has to see the position, scale and rotation
 * just given to a shape. A ray reports its nearest hit with distance, point and normal, or
 * nothing; an overlap returns a list of colliders.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/physics/CapsuleCollider.h"

using Engine::Collider;
using Engine::GameObject;

namespace {

class Queries : public PhysicsScene {};

TEST_F(Queries, RayThroughScreenCentreHitsTheBoxInFrontOfTheCamera) {
    runtime.GetServices().GetScreen().SetSize(1080, 1920);
    GameObject& eye = scene.CreateObject("Eye");
    eye.GetTransform().SetPosition({0, 1, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    GameObject& box = Box("Box", {0, 1, 0}, {2, 2, 2});

    // Half of 1080 by 1920, so the ray runs along the camera's forward axis, which is +z for an
    // unturned object.
    const Engine::Ray ray = camera.ScreenPointToRay({540, 960});
    const auto hit = world.Raycast(ray, 100.0f);

    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, box.GetComponent<Collider>());
    // The ray starts on the near plane, 0.3 in front of the eye; the face is at z = -1.
    EXPECT_NEAR(hit->distance, 9.0f - camera.nearClipPlane, 1e-3f);
    EXPECT_NEAR(hit->point.z, -1.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(Queries, RayFindsTheNearestColliderWithinReach) {
    Box("Far", {0, 0, 20});
    GameObject& near = Box("Near", {0, 0, 10});
    GameObject& ball = Ball("Ball", {3, 0, 5}, 0.5f);

    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), near.GetComponent<Collider>());
    // The near box is one unit deep, so its face lies at 9.5, just beyond a reach of 9.
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}, 9.0f), nullptr);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, -1}), nullptr);
    // The direction need not have unit length, but a zero direction, as in the last check, gives
    // no hit.
    EXPECT_EQ(HitAlong({3, 0, 0}, {0, 0, 2}), ball.GetComponent<Collider>());
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 0}), nullptr);
}

TEST_F(Queries, RayMeasuresFacesNearItsStartAndIgnoresTheShapeItStartsIn) {
    GameObject& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& basement = Box("Basement", {0, -3.5f, 0}, {10, 1, 10});
    GameObject& ball = Ball("Ball", {3, 5, 3}, 1.0f);
    struct Case {
        glm::vec3 origin;
        GameObject* expected;
        float distance;
    };
    // The floor spans y from -1 to 0 and the basement's top is at -3. From y = -0.2 the ray starts
    // inside the floor, skips it and travels 3 - 0.2 = 2.8 to the basement. From 5.5 it starts
    // inside the ball, whose top is at 6, and reaches the floor after 5.5. The starts 0.005 above
    // a surface catch a query that loses hits close to its origin.
    const Case cases[] = {
        {{0.3f, 0.005f, 0.2f}, &floor, 0.005f}, {{0.3f, 0.5f, 0.2f}, &floor, 0.5f},
        {{0.3f, -0.2f, 0.2f}, &basement, 2.8f}, {{3.0f, 6.005f, 3.0f}, &ball, 0.005f},
        {{3.0f, 5.5f, 3.0f}, &floor, 5.5f},
    };
    for (const Case& c : cases) {
        const auto hit = world.Raycast(c.origin, {0, -1, 0});
        ASSERT_TRUE(hit.has_value()) << c.origin.y;
        EXPECT_EQ(&hit->collider->GetGameObject(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.expected->GetName();
    }
}

TEST_F(Queries, RayPassesObjectsOnTheIgnoreRaycastLayerUnlessAsked) {
    GameObject& hidden = Box("Hidden", {0, 0, 5});
    hidden.SetLayer(2);
    GameObject& behind = Box("Behind", {0, 0, 10});

    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), behind.GetComponent<Collider>());
    // The default mask leaves out layer 2; passing all layers brings the hidden box back as the
    // nearer hit.
    const auto all = world.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Engine::PhysicsWorld::kAllLayers);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->collider, hidden.GetComponent<Collider>());
}

// Distance from a point to an axis-aligned box.
float DistanceToBox(glm::vec3 p, glm::vec3 center, glm::vec3 half) {
    // Each axis keeps only the part of the offset that sticks out past the half size, so a point
    // inside gives 0. For the box at (1, 1, 0) in the next test this is (1.1, 1.1, 0.1), of length
    // about 1.56.
    const glm::vec3 d = glm::max(glm::abs(p - center) - half, glm::vec3(0.0f));
    return glm::length(d);
}

TEST_F(Queries, OverlapSphereReturnsExactlyTheBoxesItTouches) {
    const glm::vec3 half(0.4f);
    std::set<Collider*> boxesInAabb;
    std::set<Collider*> expected;
    const glm::vec3 center(2.5f, 2.5f, 0.5f);
    const float radius = 1.45f;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            const glm::vec3 at(x, y, 0.0f);
            Collider* c = Box("Piece", at, half * 2.0f).GetComponent<Collider>();
            const float distance = DistanceToBox(center, at, half);
            // Keep the grid clear of boxes that only graze the sphere.
            ASSERT_GT(std::abs(distance - radius), 1e-3f);
            if (distance < radius) {
                expected.insert(c);
            }
            // Tests against the cube around the sphere. It takes in x and y from 1 to 4, which is
            // 16 boxes, while the sphere of radius 1.45 misses the four at the corners and touches
            // 12.
            if (glm::all(glm::lessThan(glm::abs(center - at), half + radius))) {
                boxesInAabb.insert(c);
            }
        }
    }
    ASSERT_GT(boxesInAabb.size(), expected.size());  // a box test alone would find too many

    const std::vector<Collider*> found = world.OverlapSphere(center, radius);

    EXPECT_EQ(std::set<Collider*>(found.begin(), found.end()), expected);
    EXPECT_EQ(found.size(), expected.size());  // each once
}

TEST_F(Queries, OverlapSphereSeesEveryShapeAsScaledAndTurned) {
    GameObject& plank = Box("Plank", {0, 0, 0});
    plank.GetTransform().SetLocalScale({6, 1, 1});  // reaches x = 3
    GameObject& post = scene.CreateObject("Post");
    post.GetTransform().SetPosition({0, 0, 5});
    post.GetTransform().SetEulerAngles({0, 0, 90});  // lies along x, reaching x = -1.5
    // The height of 3 includes the round ends, which gives a reach of 1.5 each way.
    post.AddComponent<Engine::CapsuleCollider>(0.25f, 3.0f);
    GameObject& ball = Ball("Ball", {0, 5, 0}, 0.5f, false);
    // A ball stays round under uneven scale and takes the largest factor, 0.5 * 3 = 1.5. The
    // probes check this along z, where the scale is only 1.
    ball.GetTransform().SetLocalScale({1, 3, 1});  // radius 1.5

    const auto found = [&](glm::vec3 center, float radius) {
        return world.OverlapSphere(center, radius).size();
    };
    // Probes come in pairs around a surface: a sphere of 0.3 at x = 3.2 reaches back to 2.9 and
    // touches the plank's end at 3, while one at 3.4 stops at 3.1. The shapes lie far enough apart
    // that a count of 1 means the one being probed.
    EXPECT_EQ(found({3.2f, 0, 0}, 0.3f), 1u);
    EXPECT_EQ(found({3.4f, 0, 0}, 0.3f), 0u);
    EXPECT_EQ(found({-1.7f, 0, 5}, 0.3f), 1u);
    EXPECT_EQ(found({-1.9f, 0, 5}, 0.3f), 0u);
    EXPECT_EQ(found({0, 5, 1.7f}, 0.3f), 1u);
    EXPECT_EQ(found({0, 5, 1.9f}, 0.3f), 0u);
}

TEST_F(Queries, OverlapSphereCountsEachColliderOfAnObject) {
    GameObject& piece = Box("Piece", {0, 0, 0});
    // Raised by 1, this box meets the first at y = 0.5, where the sphere is centred, so one object
    // is found through two colliders.
    piece.AddComponent<Engine::BoxCollider>(glm::vec3(1.0f), glm::vec3(0, 1, 0));
    EXPECT_EQ(world.OverlapSphere({0, 0.5f, 0}, 1.0f).size(), 2u);
}

}  // namespace

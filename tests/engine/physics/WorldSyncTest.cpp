/*
 * Checks that the physics world keeps up with what code does to the scene: switching objects off,
 * destroying, moving, re-parenting and scaling them, and adding or removing bodies. Each test
 * changes the scene through GameObject, Transform or component calls and then asks the world what
 * is there with HitAlong or OverlapSphere. Where a query follows without Steps, the change has to
 * count at once; elsewhere the world may take a step to pick it up. Rays are placed so that a
 * stale collider and a correct one give different answers.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using Engine::Collider;
using Engine::GameObject;
using Engine::Rigidbody;

namespace {

// Adds nothing to PhysicsScene; it only names the suite.
class WorldSync : public PhysicsScene {};

TEST_F(WorldSync, DeactivatedObjectLeavesRayCastsUntilReactivated) {
    GameObject& parent = scene.CreateObject("Wall");
    GameObject& piece = Box("Piece", {0, 0, 5});
    piece.GetTransform().SetParent(&parent.GetTransform());
    Collider* collider = piece.GetComponent<Collider>();
    ASSERT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), collider);

    // The piece's own switch is queried with no step in between, so it has to leave and rejoin the
    // world immediately.
    piece.SetActive(false);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), nullptr);
    EXPECT_TRUE(world.OverlapSphere({0, 0, 5}, 1.0f).empty());
    piece.SetActive(true);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), collider);

    // Here the piece itself stays switched on and only its parent goes off, so the state must
    // reach the child's collider through the hierarchy.
    parent.SetActive(false);
    Steps(2);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), nullptr);
    parent.SetActive(true);
    Steps(2);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), collider);
}

TEST_F(WorldSync, DestroyedObjectsColliderIsGone) {
    GameObject& piece = Box("Piece", {0, 0, 5});
    // The ball stands behind the box on the same ray, so the ray comes back empty only if both
    // colliders are gone.
    GameObject& ball = Ball("Ball", {0, 0, 8});
    Steps(1);
    scene.Destroy(piece);
    scene.Destroy(ball);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), nullptr);
    Steps(3);  // the memory goes at the end of the frame
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), nullptr);
    // The sphere spans z from 1 to 11 and so covers both former places.
    EXPECT_TRUE(world.OverlapSphere({0, 0, 6}, 5.0f).empty());
}

TEST_F(WorldSync, RemovedColliderComponentIsGone) {
    GameObject& piece = Box("Piece", {0, 0, 5});
    // Only the component is destroyed; the object lives on without a collider.
    scene.Destroy(*piece.GetComponent<Collider>());
    Steps(1);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), nullptr);
}

TEST_F(WorldSync, StaticColliderMovedByCodeIsFoundAtItsNewPlaceAfterAStep) {
    GameObject& piece = Box("Piece", {0, 0, 5});
    // There is no Rigidbody here, so the move has to be noticed from the Transform alone.
    piece.GetTransform().SetPosition({10, 0, 5});
    Steps(1);
    EXPECT_EQ(HitAlong({0, 0, 0}, {0, 0, 1}), nullptr);
    EXPECT_EQ(HitAlong({10, 0, 0}, {0, 0, 1}), piece.GetComponent<Collider>());
}

TEST_F(WorldSync, ColliderTakenFromItsParentIsFoundWhereItNowIs) {
    GameObject& shelf = scene.CreateObject("Shelf");
    shelf.GetTransform().SetPosition({10, 0, 0});
    // The piece has no offset of its own and stands at x = 10 only through the shelf, which is why
    // the first ray looks for it there.
    GameObject& piece = scene.CreateObject("Piece", &shelf.GetTransform());
    piece.AddComponent<Engine::BoxCollider>();
    Steps(1);
    ASSERT_EQ(HitAlong({10, 0, -5}, {0, 0, 1}), piece.GetComponent<Collider>());

    piece.GetTransform().SetParent(nullptr, false);  // keeps its local place: now at the origin
    Steps(1);
    EXPECT_EQ(HitAlong({10, 0, -5}, {0, 0, 1}), nullptr);
    EXPECT_EQ(HitAlong({0, 0, -5}, {0, 0, 1}), piece.GetComponent<Collider>());
}

TEST_F(WorldSync, ColliderFollowsItsParentsScale) {
    GameObject& parent = scene.CreateObject("Parent");
    GameObject& piece = Box("Piece", {0, 0, 5});
    piece.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_EQ(HitAlong({2, 0, 0}, {0, 0, 1}), nullptr);
    // The ray at x = 2 misses the box at first. Stretched five times, a box one unit wide reaches
    // 2.5 and is hit. Only the parent is touched, so the scale has to carry down to the child's
    // shape.
    parent.GetTransform().SetLocalScale({5, 1, 1});
    Steps(1);
    EXPECT_EQ(HitAlong({2, 0, 0}, {0, 0, 1}), piece.GetComponent<Collider>());
}

TEST_F(WorldSync, ChangedShapeIsUsedAtOnce) {
    GameObject& piece = Box("Piece", {0, 0, 5});
    // A width of 6 reaches x = 3, so the ray at x = 2 hits with no step in between.
    piece.GetComponent<Engine::BoxCollider>()->SetSize({6, 1, 1});
    EXPECT_EQ(HitAlong({2, 0, 0}, {0, 0, 1}), piece.GetComponent<Collider>());
    // The box, 1 high, now spans y from 2.5 to 3.5: the ray at y = 0 passes below it and the one
    // at y = 3 hits.
    piece.GetComponent<Engine::BoxCollider>()->SetCenter({0, 3, 0});
    EXPECT_EQ(HitAlong({2, 0, 0}, {0, 0, 1}), nullptr);
    EXPECT_EQ(HitAlong({2, 3, 0}, {0, 0, 1}), piece.GetComponent<Collider>());
}

TEST_F(WorldSync, AddedBodyTakesTheStaticColliderAlongAndRemovedBodyLeavesItStatic) {
    GameObject& crate = Box("Crate", {0, 5, 0});
    Steps(10);
    // Exact, because a collider without a body must not be moved by the simulation.
    EXPECT_EQ(crate.GetTransform().GetPosition().y, 5.0f);

    auto& body = crate.AddComponent<Rigidbody>();
    // Half a second of gravity takes the crate down by a little over 1.2, from 5 to below 4. The
    // ray at the fallen height then shows that the existing collider went along.
    Steps(25);
    const float fallen = crate.GetTransform().GetPosition().y;
    EXPECT_LT(fallen, 4.0f);
    EXPECT_EQ(HitAlong({0, fallen, -5}, {0, 0, 1}), crate.GetComponent<Collider>());

    // Destroying the body leaves the crate where it had got to. The height was stored beforehand
    // so that both checks can compare against it.
    scene.Destroy(body);
    Steps(10);
    EXPECT_EQ(crate.GetTransform().GetPosition().y, fallen);
    EXPECT_EQ(HitAlong({0, fallen, -5}, {0, 0, 1}), crate.GetComponent<Collider>());
}

TEST_F(WorldSync, BodyRestingOnARemovedSupportFallsAgain) {
    GameObject& shelf = Box("Shelf", {0, 0, 0}, {4, 1, 4});
    GameObject& ball = Ball("Ball", {0, 1.5f, 0}, 0.5f, true);
    // The ball drops from 1.5 onto the shelf's top at 0.5 and rests with its centre near 1. Four
    // seconds let it fall asleep, which matters because a sleeping body has to be woken when its
    // support goes.
    Steps(200);
    ASSERT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
    shelf.SetActive(false);
    Steps(25);
    EXPECT_LT(ball.GetTransform().GetPosition().y, 0.5f);
}

TEST_F(WorldSync, RayFindsWhichColliderOfACompoundBodyItHit) {
    GameObject& rig = scene.CreateObject("Rig");
    // The body sits on the parent and the colliders on its children, so a hit must name the
    // child's collider while GetAttachedRigidbody leads to the shared body.
    rig.AddComponent<Rigidbody>().SetUseGravity(false);
    GameObject& left = Box("Left", {-2, 0, 5});
    GameObject& right = Box("Right", {2, 0, 5});
    left.GetTransform().SetParent(&rig.GetTransform());
    right.GetTransform().SetParent(&rig.GetTransform());
    EXPECT_EQ(HitAlong({-2, 0, 0}, {0, 0, 1}), left.GetComponent<Collider>());
    EXPECT_EQ(HitAlong({2, 0, 0}, {0, 0, 1}), right.GetComponent<Collider>());
    EXPECT_EQ(left.GetComponent<Collider>()->GetAttachedRigidbody(), rig.GetComponent<Rigidbody>());

    rig.GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
    // One second at 5 units a second lifts the whole rig to y = 5, and the ray is raised to match.
    Steps(50);
    EXPECT_EQ(HitAlong({2, 5, 0}, {0, 0, 1}), right.GetComponent<Collider>());
    EXPECT_NEAR(right.GetTransform().GetPosition().y, 5.0f, 1e-3f);
}

TEST_F(WorldSync, ColliderMovedUnderABodyJoinsItAndLeavesWithIt) {
    GameObject& cart = Ball("Cart", {0, 0, 0});
    GameObject& crate = Box("Crate", {3, 0, 0});
    // The crate has no body of its own; once under the cart it must be carried along, rising 2 in
    // one second at speed 2.
    crate.GetTransform().SetParent(&cart.GetTransform());
    cart.GetComponent<Rigidbody>()->SetVelocity({0, 2, 0});
    Steps(50);
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 2.0f, 1e-3f);
    EXPECT_EQ(HitAlong({3, 2, -5}, {0, 0, 1}), crate.GetComponent<Collider>());
    EXPECT_EQ(crate.GetComponent<Collider>()->GetAttachedRigidbody(),
              cart.GetComponent<Rigidbody>());

    // The crate keeps its world position and turns static again. The cart moves on for another
    // second, so a crate still tied to it would end at 4 instead of 2.
    crate.GetTransform().SetParent(nullptr);
    Steps(50);
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 2.0f, 1e-3f);
    EXPECT_EQ(crate.GetComponent<Collider>()->GetAttachedRigidbody(), nullptr);
    EXPECT_EQ(HitAlong({3, 2, -5}, {0, 0, 1}), crate.GetComponent<Collider>());
}

TEST_F(WorldSync, ColliderEnabledBeforeThePhysicsWorldExistsStaysOut) {
    // A second runtime, apart from the fixture's, lets the collider be enabled before any
    // PhysicsWorld is added to it.
    Engine::Runtime bare;
    Engine::Scene& s = bare.OpenEmptyScene();
    s.CreateObject("Piece").AddComponent<Engine::BoxCollider>();
    auto& late = bare.AddSubsystem<Engine::PhysicsWorld>();
    EXPECT_TRUE(late.OverlapSphere({0, 0, 0}, 1.0f).empty());
    // Frames must still run with a collider that the world never took in.
    bare.RunFrames(2, kStep);
}

TEST_F(WorldSync, SceneTeardownEmptiesTheWorld) {
    for (int i = 0; i < 20; ++i) {
        Box("Piece", {static_cast<float>(i), 0, 0});
        Ball("Ball", {static_cast<float>(i), 2, 0}, 0.25f, true);
    }
    Steps(5);
    runtime.OpenEmptyScene("Next");
    // The radius of 30 reaches well past the row of objects from x = 0 to 19, so anything left
    // over from the old scene would be found.
    EXPECT_TRUE(world.OverlapSphere({10, 1, 0}, 30.0f).empty());
    Steps(5);
}

}  // namespace

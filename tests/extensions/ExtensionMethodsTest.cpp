/*
 * Checks helpers that edit, reset, measure and pass on placement through the transform hierarchy.
 * Most tests work on a child whose parent is both moved and scaled, so that world and local values
 * differ and a helper using the wrong one is noticed. The last tests turn to whole groups of
 * children, where the question is how deep a change reaches and whether the parent itself is left
 * alone.
 */
#include "extensions/ExtensionMethods.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "SceneFixture.h"
#include "engine/core/Layers.h"

using Engine::GameObject;
using Engine::Transform;
using MCorvelUtils::ExtensionMethods::ExtensionMethods;

namespace {
class Placement : public SceneFixture {
protected:
    // A parent at (10, 0, 0), scaled by 2, with one child.
    GameObject& parent = Make("Parent", nullptr, {10, 0, 0});
    // Make takes a world position. The parent still has scale 1 at this point, so the child's
    // local position is (1, 1, 1).
    GameObject& child = Make("Child", &parent, {11, 1, 1});

    // Runs after both objects exist, so the child keeps its local position and moves from world
    // (11, 1, 1) to (12, 2, 2). Objects made under the parent inside a test are placed with the
    // scale already in effect.
    void SetUp() override { parent.GetTransform().SetLocalScale(glm::vec3(2.0f)); }
};
}  // namespace

TEST_F(Placement, EditsOneComponentOfPositionScaleOrLocalPosition) {
    // The helpers share one signature, so a table of function pointers covers them all. World x is
    // 10 + 2 * local x: AddX moves 11 to 13, which is local 1.5, while SetLocalPositionX with 2
    // gives world 14. The scale rows expect the position to stay as it was.
    const struct {
        const char* operation;
        void (*edit)(Transform&, float);
        float value;
        glm::vec3 world;
        glm::vec3 local;
        glm::vec3 scale;
    } cases[] = {
        {"AddX", ExtensionMethods::AddX, 2.0f, {13, 1, 1}, {1.5f, 0.5f, 0.5f}, {1, 1, 1}},
        {"AddY", ExtensionMethods::AddY, 2.0f, {11, 3, 1}, {0.5f, 1.5f, 0.5f}, {1, 1, 1}},
        {"AddZ", ExtensionMethods::AddZ, 2.0f, {11, 1, 3}, {0.5f, 0.5f, 1.5f}, {1, 1, 1}},
        {"SetPositionX",
         ExtensionMethods::SetPositionX,
         14.0f,
         {14, 1, 1},
         {2, 0.5f, 0.5f},
         {1, 1, 1}},
        {"SetPositionY",
         ExtensionMethods::SetPositionY,
         4.0f,
         {11, 4, 1},
         {0.5f, 2, 0.5f},
         {1, 1, 1}},
        {"SetPositionZ",
         ExtensionMethods::SetPositionZ,
         4.0f,
         {11, 1, 4},
         {0.5f, 0.5f, 2},
         {1, 1, 1}},
        {"SetLocalPositionX",
         ExtensionMethods::SetLocalPositionX,
         2.0f,
         {14, 1, 1},
         {2, 0.5f, 0.5f},
         {1, 1, 1}},
        {"SetLocalPositionY",
         ExtensionMethods::SetLocalPositionY,
         2.0f,
         {11, 4, 1},
         {0.5f, 2, 0.5f},
         {1, 1, 1}},
        {"SetLocalPositionZ",
         ExtensionMethods::SetLocalPositionZ,
         2.0f,
         {11, 1, 4},
         {0.5f, 0.5f, 2},
         {1, 1, 1}},
        {"SetScaleX", ExtensionMethods::SetScaleX, 3.0f, {11, 1, 1}, {0.5f, 0.5f, 0.5f}, {3, 1, 1}},
        {"SetScaleY", ExtensionMethods::SetScaleY, 3.0f, {11, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 3, 1}},
        {"SetScaleZ", ExtensionMethods::SetScaleZ, 3.0f, {11, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // A new object per case, so no edit carries over into the next one.
        Transform& t = Make("Edited", &parent, {11, 1, 1}).GetTransform();
        // Sets the starting scale outright, because the table expects the untouched components to
        // be 1 under a parent scaled by 2.
        t.SetLocalScale(glm::vec3(1.0f));
        c.edit(t, c.value);
        EXPECT_VEC3_NEAR(t.GetPosition(), c.world, 1e-5f);
        EXPECT_VEC3_NEAR(t.GetLocalPosition(), c.local, 1e-5f);
        EXPECT_VEC3_NEAR(t.GetLocalScale(), c.scale, 1e-5f);
    }
}

TEST_F(Placement, SetEulerAnglesReplacesOneAngleOfTheWorldRotation) {
    Transform& t = child.GetTransform();
    t.SetEulerAngles({10, 0, 0});
    ExtensionMethods::SetEulerAnglesY(t, 30.0f);
    EXPECT_VEC3_NEAR(t.GetEulerAngles(), glm::vec3(10, 30, 0), 1e-3f);
    ExtensionMethods::SetEulerAnglesZ(t, -20.0f);
    // Angles read back between 0 and 360, so -20 returns as 340. Each check also compares the two
    // angles that were not set, which must survive the change.
    EXPECT_VEC3_NEAR(t.GetEulerAngles(), glm::vec3(10, 30, 340), 1e-3f);
    ExtensionMethods::SetEulerAnglesX(t, 0.0f);
    EXPECT_VEC3_NEAR(t.GetEulerAngles(), glm::vec3(0, 30, 340), 1e-3f);
}

TEST_F(Placement, ResetsReturnTheSamePlacementAndWorkInWorldValues) {
    Transform& t = child.GetTransform();
    t.SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)));
    t.SetLocalScale({4, 5, 6});
    // Comparing addresses shows that the helper returns the transform it was given, which lets
    // calls be chained.
    EXPECT_EQ(&ExtensionMethods::ResetPos(t), &t);
    // The world position becomes zero, not the local one: under a parent at x 10 with scale 2 the
    // local x has to be -5.
    EXPECT_VEC3_NEAR(t.GetPosition(), glm::vec3(0.0f), 1e-5f);
    EXPECT_EQ(&ExtensionMethods::ResetRot(t), &t);
    // A dot product of 1 between unit quaternions means they are equal, here to the identity,
    // whose w comes first in the constructor.
    EXPECT_NEAR(glm::dot(t.GetRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f);
    EXPECT_EQ(&ExtensionMethods::ResetScale(t), &t);
    // Scale is reset as a local value; the parent's scale of 2 still applies on top.
    EXPECT_EQ(t.GetLocalScale(), glm::vec3(1.0f));

    Transform& other = Make("Other", nullptr, {1, 2, 3}).GetTransform();
    other.SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    other.SetLocalScale({3, 3, 3});
    ExtensionMethods::ResetPosRot(other);
    EXPECT_EQ(other.GetPosition(), glm::vec3(0.0f));
    // ResetPosRot must leave the scale at 3, which gives the full Reset below something to change.
    EXPECT_EQ(other.GetLocalScale(), glm::vec3(3.0f));
    ExtensionMethods::Reset(other);
    EXPECT_EQ(other.GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(Placement, MeasuresDistanceAndDirectionBetweenWorldPositions) {
    Transform& far = Make("Far", nullptr, {10, 0, 4}).GetTransform();
    EXPECT_FLOAT_EQ(ExtensionMethods::GetDistanceTo(parent.GetTransform(), far), 4.0f);
    EXPECT_VEC3_NEAR(ExtensionMethods::GetDirectionTo(parent.GetTransform(), far),
                     glm::vec3(0, 0, 1), 1e-6f);
    // The offset is (-3, 0, 0) and the result has length 1, so the distance does not show in it.
    EXPECT_VEC3_NEAR(ExtensionMethods::GetDirectionTo(parent.GetTransform(), glm::vec3(7, 0, 0)),
                     glm::vec3(-1, 0, 0), 1e-6f);
    // Towards its own position there is no direction, rather than a vector of NaNs.
    EXPECT_EQ(ExtensionMethods::GetDirectionTo(parent.GetTransform(), glm::vec3(10, 0, 0)),
              glm::vec3(0.0f));
}

TEST_F(Placement, AddChildrenKeepsWorldPositionsAndSkipsNulls) {
    GameObject& a = Make("A", nullptr, {1, 2, 3});
    GameObject& b = Make("B", nullptr, {-1, 0, 0});
    // The null entry must be passed over without taking a place among the children.
    std::vector<GameObject*> objects{&a, nullptr};
    ExtensionMethods::AddChildren(parent.GetTransform(), objects);
    std::vector<Engine::Component*> components{&b.AddComponent<Engine::Component>()};
    ExtensionMethods::AddChildren(parent.GetTransform(), components);
    // The fixture's child is already at index 0, so the two new ones follow at 1 and 2.
    ASSERT_EQ(parent.GetTransform().GetChildCount(), 3u);
    EXPECT_EQ(&parent.GetTransform().GetChild(1), &a.GetTransform());
    EXPECT_EQ(&parent.GetTransform().GetChild(2), &b.GetTransform());
    // Keeping the world position under a moved and scaled parent means a new local one: A ends up
    // at local (-4.5, 1, 1.5).
    EXPECT_VEC3_NEAR(a.GetTransform().GetPosition(), glm::vec3(1, 2, 3), 1e-5f);
    EXPECT_VEC3_NEAR(b.GetTransform().GetPosition(), glm::vec3(-1, 0, 0), 1e-5f);
}

TEST_F(Placement, ResetChildPositionsGoesBelowDirectChildrenOnlyWhenRecursive) {
    GameObject& grandchild = Make("Grandchild", &child, {5, 5, 5});
    // The plain call moves the grandchild in the world along with its parent, so only its local
    // position can show that it was not reset itself.
    const glm::vec3 grandchildLocal = grandchild.GetTransform().GetLocalPosition();
    ExtensionMethods::ResetChildPositions(parent.GetTransform());
    EXPECT_VEC3_NEAR(child.GetTransform().GetPosition(), glm::vec3(0.0f), 1e-5f);
    EXPECT_VEC3_NEAR(grandchild.GetTransform().GetLocalPosition(), grandchildLocal, 1e-5f);
    ExtensionMethods::ResetChildPositions(parent.GetTransform(), true);
    EXPECT_VEC3_NEAR(grandchild.GetTransform().GetPosition(), glm::vec3(0.0f), 1e-5f);
    // The parent is the starting point and is not one of the objects being reset, even in the
    // recursive call.
    EXPECT_VEC3_NEAR(parent.GetTransform().GetPosition(), glm::vec3(10, 0, 0), 1e-5f);
}

TEST_F(Placement, SetChildLayersByNameReachesGrandchildrenOnlyWhenRecursive) {
    // The helper looks the layer up by name, so the name has to be registered before the first
    // call.
    Engine::Layers::SetName(9, "Bots");
    GameObject& grandchild = Make("Grandchild", &child);
    ExtensionMethods::SetChildLayers(parent.GetTransform(), "Bots");
    EXPECT_EQ(child.GetLayer(), 9);
    // Objects start on layer 0, so a 0 here means the plain call did not reach this one.
    EXPECT_EQ(grandchild.GetLayer(), 0);
    EXPECT_EQ(parent.GetLayer(), 0);
    ExtensionMethods::SetChildLayers(parent.GetTransform(), "Bots", true);
    EXPECT_EQ(grandchild.GetLayer(), 9);
    // An unknown name would be layer -1: nothing changes.
    ExtensionMethods::SetChildLayers(parent.GetTransform(), "No such layer", true);
    EXPECT_EQ(child.GetLayer(), 9);
    EXPECT_EQ(grandchild.GetLayer(), 9);
}

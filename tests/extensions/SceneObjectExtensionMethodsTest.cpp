/*
 * Checks the helpers that find or add components and those that destroy or move a transform's
 * children. The component helpers come in two forms, one called on an object and one on any
 * component it carries, and both must act on the same object. The child helpers are judged by the
 * hierarchy they leave behind.
 */
#include "extensions/SceneObjectExtensionMethods.h"

#include <vector>

#include "SceneFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "extensions/ComponentExtensionMethods.h"

using Engine::GameObject;
using MCorvelUtils::ExtensionMethods::SceneObjectExtensionMethods;
using MUtils::ExtensionMethods::ComponentExtensionMethods;

namespace {
// Empty types that serve only as something to look up. SpecialMarker derives from Marker so that a
// search by base type can be tested.
class Marker : public Engine::Behaviour {};
class SpecialMarker : public Marker {};

class SceneObjects : public SceneFixture {};
}  // namespace

TEST_F(SceneObjects, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject& object = Make("Object");
    EXPECT_FALSE(SceneObjectExtensionMethods::HasComponent<Marker>(object));
    Marker& added = SceneObjectExtensionMethods::GetOrAddComponent<Marker>(object);
    EXPECT_TRUE(SceneObjectExtensionMethods::HasComponent<Marker>(object));
    // Comparing addresses shows that the second call returns the existing component and not an
    // equal new one.
    EXPECT_EQ(&SceneObjectExtensionMethods::GetOrAddComponent<Marker>(object), &added);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);

    // A derived component counts as one of its base type.
    GameObject& other = Make("Other");
    SpecialMarker& special = other.AddComponent<SpecialMarker>();
    EXPECT_EQ(&SceneObjectExtensionMethods::GetOrAddComponent<Marker>(other), &special);
}

TEST_F(SceneObjects, ComponentFormsWorkOnTheCarryingObject) {
    GameObject& object = Make("Object");
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    EXPECT_FALSE(ComponentExtensionMethods::HasComponent<Marker>(camera));
    Marker& marker = ComponentExtensionMethods::GetOrAddComponent<Marker>(camera);
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    EXPECT_TRUE(ComponentExtensionMethods::HasComponent<Marker>(camera));
    EXPECT_EQ(&ComponentExtensionMethods::GetOrAddComponent<Marker>(camera), &marker);
    // AddComponent does not look for an existing one, so the object now carries two markers.
    ComponentExtensionMethods::AddComponent<Marker>(camera);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 2u);
}

TEST_F(SceneObjects, DestroyChildrensRemovesEveryChildButNotTheParent) {
    GameObject& parent = Make("Parent");
    // Handles are used because the objects are about to go: a plain reference would dangle, while
    // a handle can still be asked whether its object exists.
    Engine::Handle<GameObject> a = Make("A", &parent);
    Engine::Handle<GameObject> b = Make("B", &parent);
    Engine::Handle<GameObject> grandchild = Make("Grandchild", a.Get());
    SceneObjectExtensionMethods::DestroyChildrens(parent.GetTransform());
    // The checks wait for one frame, so the helper is free to have the objects removed during the
    // step and not at once.
    runtime.Step(kFrame);
    EXPECT_TRUE(a.IsNone());
    EXPECT_TRUE(b.IsNone());
    EXPECT_TRUE(grandchild.IsNone());
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0u);
    EXPECT_EQ(scene.FindByName("Parent"), &parent);
}

TEST_F(SceneObjects, MoveChildrensMovesAllInOrderKeepingWorldPositions) {
    // The two parents stand at different places, so keeping local positions would show. B is at
    // (-3, 2, 2) relative to From, which under To would put it at (-3, 2, -3) in the world.
    GameObject& from = Make("From", nullptr, {5, 0, 0});
    GameObject& to = Make("To", nullptr, {0, 0, -5});
    GameObject& a = Make("A", &from, {1, 1, 1});
    GameObject& b = Make("B", &from, {2, 2, 2});
    GameObject& c = Make("C", &from, {3, 3, 3});
    SceneObjectExtensionMethods::MoveChildrens(from.GetTransform(), to.GetTransform());
    EXPECT_EQ(from.GetTransform().GetChildCount(), 0u);
    // Children leave From while they are being moved, so a plain walk over its live list could
    // skip some; this checks that all three arrive in their old order.
    EXPECT_EQ(
        to.GetTransform().GetChildren(),
        (std::vector<Engine::Transform*>{&a.GetTransform(), &b.GetTransform(), &c.GetTransform()}));
    EXPECT_VEC3_NEAR(b.GetTransform().GetPosition(), glm::vec3(2, 2, 2), 1e-5f);
}

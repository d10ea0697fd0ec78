/*
 * Checks how Scene::Build turns descriptions into live objects. It creates the trees, runs the
 * link functions and then wakes what is active, so a component can use its links in Awake even
 * when they lead into another tree. Journal entries show the waking order, and Aim notes what its
 * link held at that moment. The second test covers placement under a given parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

using Engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

// Sees, when it wakes, what its link gave it: an object of another tree of the same build.
struct Aim : Engine::Behaviour {
    Engine::Handle<GameObject> target;
    std::string seenAtAwake;
    void Awake() override { seenAtAwake = target ? target->GetName() : "none"; }
};

Engine::ComponentDescription AimAt(std::string id) {
    // The link function captures the id by value because it runs during the build, long after this
    // call has returned.
    return {"Aim", [](GameObject& o) -> Engine::Component& { return o.AddComponent<Aim>(); },
            [id](Engine::Component& c, const Engine::BuildContext& context) {
                static_cast<Aim&>(c).target = context.Find(id);
            }};
}

Engine::ComponentDescription Record(Journal& journal, std::string label) {
    return {"Recorder",
            [&journal, label](GameObject& o) -> Engine::Component& {
                return o.AddComponent<Recorder>(journal, label);
            },
            nullptr};
}

TEST(SceneBuild, LinksAcrossEveryTreeOfTheBuildBeforeAnyOfThemWakes) {
    Journal journal;
    std::vector<Engine::ObjectDescription> roots(2);
    roots[0].name = "Gun";
    // The target belongs to the second root, so the link points forward to a tree later in the
    // list.
    roots[0].components.push_back(AimAt("wall"));
    roots[0].components.push_back(Record(journal, "gun"));
    roots[1].id = "wall";
    roots[1].name = "Wall";
    roots[1].layer = 7;
    roots[1].components.push_back(Record(journal, "wall"));
    Engine::ObjectDescription piece;
    piece.name = "Piece";
    piece.active = false;
    piece.components.push_back(Record(journal, "piece"));
    roots[1].children.push_back(piece);

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    // Gives one pointer per root, in the order described; the piece is reached through its parent.
    std::vector<GameObject*> built = scene.Build(roots);

    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0]->GetComponent<Aim>()->seenAtAwake, "Wall");
    EXPECT_EQ(built[0]->GetComponent<Aim>()->target.Get(), built[1]);
    EXPECT_EQ(built[1]->GetLayer(), 7);
    EXPECT_EQ(journal.Take(), (Strings{"gun.awake", "gun.enable", "wall.awake", "wall.enable"}))
        << "the inactive piece sleeps until it is first activated";
    GameObject& kept = built[1]->GetTransform().GetChild(0).GetGameObject();
    EXPECT_FALSE(kept.IsActiveSelf());
    kept.SetActive(true);
    EXPECT_EQ(journal.Take(), (Strings{"piece.awake", "piece.enable"}));
}

TEST(SceneBuild, PlacesEachObjectAsDescribedUnderTheGivenParent) {
    Engine::ObjectDescription d;
    d.name = "Crate";
    d.tag = "Loot";
    d.position = {1, 2, 3};
    // The build has to scale (2, 0, 0, 0) down to (1, 0, 0, 0).
    d.rotation = glm::quat(2.0f, 0.0f, 0.0f, 0.0f);  // not of unit length
    d.scale = {2, 2, 2};

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    GameObject& shelf = scene.CreateObject("Shelf");
    shelf.GetTransform().SetPosition({10, 0, 0});
    GameObject& crate = *scene.Build(std::span(&d, 1), &shelf.GetTransform()).front();

    EXPECT_EQ(crate.GetTag(), "Loot");
    EXPECT_EQ(crate.GetTransform().GetParent(), &shelf.GetTransform());
    // The shelf's x of 10 plus the crate's local 1.
    EXPECT_FLOAT_EQ(crate.GetTransform().GetPosition().x, 11.0f);
    EXPECT_FLOAT_EQ(glm::length(crate.GetTransform().GetLocalRotation()), 1.0f)
        << "rotations are kept of unit length, as every setter keeps them";
    EXPECT_FLOAT_EQ(crate.GetTransform().GetLossyScale().y, 2.0f);
}

}  // namespace

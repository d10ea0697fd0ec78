// Rules of a component or configuration type that span fields or objects: they run when a scene
// is loaded and report like any other problem.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneProblems.h"
#include "engine/EngineRegistration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataLoader.h"
#include "engine/registry/ConfigAsset.h"

namespace {

// A configuration type whose one rule spans two fields: neither value is wrong by itself, so no
// check of a single field could find the fault. The defaults, 0 and 0, keep the rule.
struct Pair : Engine::ConfigAsset {
    int left = 0;
    int right = 0;
};

// Counts its hooks: a check must see the scene built but never woken.
struct Post : Engine::Behaviour {
    // Shared by every Post in the process, so a test has to set it to 0 before it loads anything
    // and counts.
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

struct Gate : Engine::Component {
    // This reference is what brings a Pair, and with it the rule of Pair, into the loading of a
    // scene.
    std::shared_ptr<const Pair> pair;
};

struct Registries {
    Engine::ComponentRegistry components;
    Engine::ConfigRegistry configs;
    Registries() {
        Engine::RegisterEngineComponents(components);
        components.Register<Post>("Post");
        components.Register<Gate>("Gate")
            .Field("pair", &Gate::pair)
            .Check([](const Gate& gate, Engine::CheckReport& report) {
                const auto& children = gate.GetTransform().GetChildren();
                // Looks at any depth below the gate, where the loop further down looks at direct
                // children alone. The empty field name leaves the field part out of the report, as
                // in `object "Gate": a gate needs...`.
                if (gate.GetGameObject().GetComponentsInChildren<Post>(true).empty()) {
                    report.Problem("", "a gate needs at least one post below it");
                }
                for (const Engine::Transform* child : children) {
                    if (child->GetGameObject().GetComponent<Post>() == nullptr) {
                        // Passing the child's object makes the report name "Gate/Stray" instead of
                        // the gate whose check is running.
                        report.Problem(child->GetGameObject(), "components",
                                       "only posts stand here");
                    }
                }
            });
        configs.Register<Pair>("Pair")
            .Field("left", &Pair::left)
            .Field("right", &Pair::right)
            .Check([](const Pair& pair, Engine::CheckReport& report) {
                if (pair.left != pair.right) {
                    report.Problem("right", "must equal left");
                }
            });
    }
};

std::vector<std::string> Problems(const std::string& scene) {
    // Built on the first call and kept for the whole run, so the types are registered once and the
    // registries outlive each loader made from them.
    static Registries registries;
    Engine::DataLoader loader(WALLSMASH_TEST_DIR "/fixtures/checks", registries.components,
                              registries.configs);
    return SceneProblems(loader, scene);
}

}  // namespace

TEST(DataChecks, ASceneThatKeepsEveryRuleLoadsWithoutWakingAnything) {
    Post::awakened = 0;
    EXPECT_EQ(Problems("Good"), std::vector<std::string>{});
    EXPECT_EQ(Post::awakened, 0) << "checks look at a scene that never woke";
}

TEST(DataChecks, AComponentRuleNamesTheFileAndTheObjectsThatBreakIt) {
    EXPECT_EQ(
        Problems("Empty"),
        (std::vector<std::string>{
            R"(scenes/Empty.json: object "Gate": a gate needs at least one post below it)",
            R"(scenes/Empty.json: object "Gate/Stray", field "components": only posts stand here)"}));
}

TEST(DataChecks, AnAssetRuleIsReportedAgainstTheAssetFileAndStopsTheScene) {
    // The asset's own file is named and the scene adds no line of its own.
    EXPECT_EQ(
        Problems("BadPair"),
        (std::vector<std::string>{R"(configs/Unmatched.json: field "right": must equal left)"}));
}

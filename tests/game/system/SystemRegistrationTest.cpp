// The rules the loader and the level checker hold the weapon configuration to, each reported
// against the file, object and field that break it.

#include "game/system/SystemRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RuntimeServices.h"
#include "engine/data/DataLoader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "game/GameRegistration.h"

namespace {

// Turns problems into their printed text, in the order reported, so that a test compares whole
// messages and a mismatch prints readably. An empty result means the asset loaded without a
// problem.
std::vector<std::string> Lines(const std::vector<Engine::DataProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& p : problems) {
        lines.push_back(p.ToString());
    }
    return lines;
}

class SystemRegistrationTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the loader is handed the registries before
    // RegisterGame is called. Loading an asset has to wait until after this call, as the tests do.
    SystemRegistrationTest() { Project::Scripts::RegisterGame(services); }

    std::vector<std::string> SceneProblems(const std::string& name) {
        return Lines(loader.LoadScene(name).problems);
    }
    std::vector<std::string> ConfigProblems(const std::string& name) {
        return Lines(loader.LoadConfig(name).problems);
    }

    // Must stay declared above the loader, whose initialiser takes both registries from it.
    Engine::RuntimeServices services;
    Engine::DataLoader loader{WALLSMASH_TEST_DIR "/fixtures/rules",
                              services.Get<Engine::ComponentRegistry>(),
                              services.Get<Engine::ConfigRegistry>()};
};

}  // namespace

TEST_F(SystemRegistrationTest, AConsistentConfigurationLoads) {
    EXPECT_EQ(SceneProblems("Good"), std::vector<std::string>{});
    // The configurations are also loaded one by one, so a failure names the asset and not merely
    // the scene.
    for (const char* name : {"A", "B", "Chain", "Level", "SlowestLevel"}) {
        EXPECT_EQ(ConfigProblems(name), std::vector<std::string>{}) << name;
    }
}

TEST_F(SystemRegistrationTest, EachBrokenAssetIsRefusedNamingItsField) {
    struct Case {
        const char* asset;
        const char* problem;
    };
    // Each text is the complete message: file, field and reason. The limits differ by field:
    // Damage and Radius may be 0, while weaponInterval and destroyTime must be above 0 and also
    // have an upper bound, so 86400 s fails against 300 s.
    const Case cases[] = {
        {"Misnamed", R"(configs/Misnamed.json: field "Name": must be the asset's own name "Misnamed")"},
        {"NegativeDamage", R"(configs/NegativeDamage.json: field "Damage": must be 0 or more)"},
        {"NegativeRadius", R"(configs/NegativeRadius.json: field "Radius": must be 0 or more)"},
        {"HoleChain",
         R"(configs/HoleChain.json: field "weaponsList": entry 2 names no weapon; every step of the chain needs one)"},
        {"ZeroInterval", R"(configs/ZeroInterval.json: field "weaponInterval": must be above 0)"},
        {"NegativeInterval",
         R"(configs/NegativeInterval.json: field "weaponInterval": must be above 0)"},
        {"ZeroDestroy", R"(configs/ZeroDestroy.json: field "destroyTime": must be above 0)"},
        {"NegativeDestroy", R"(configs/NegativeDestroy.json: field "destroyTime": must be above 0)"},
        {"NoWeaponLevel",
         R"(configs/NoWeaponLevel.json: field "weaponToAdd": must name the weapon the level supplies)"},
        // A fill that takes decades never moves at all: a second is lost on 1e9 in a float.
        {"HugeInterval",
         R"(configs/HugeInterval.json: field "weaponInterval": must be at most 60 s, found 1e+09 s)"},
        {"HugeDestroy",
         R"(configs/HugeDestroy.json: field "destroyTime": must be at most 300 s, found 86400 s)"},
        {"HugeRepair",
         R"(configs/HugeRepair.json: field "RepairTime": must be at most 60 s, found 3600 s)"},
    };
    for (const Case& c : cases) {
        // Comparing with a list of one also fails when a single mistake is reported twice or sets
        // off a second problem.
        EXPECT_EQ(ConfigProblems(c.asset), std::vector<std::string>{c.problem}) << c.asset;
    }
}

TEST_F(SystemRegistrationTest, ASupplyWeaponOutsideTheLevelsListStopsTheScene) {
    // This rule spans two configurations, the level's weaponToAdd and the weapon list it is
    // checked against. The message therefore points at the scene object and its levelConfig field,
    // where the two meet, and not at a config file.
    EXPECT_EQ(
        SceneProblems("Outside"),
        std::vector<std::string>{
            R"(scenes/Outside.json: object "System", field "levelConfig": its weaponToAdd "Stranger" is not in the weapon list "Chain")"});
}

TEST_F(SystemRegistrationTest, AChainWithAHoleStopsTheSceneThatUsesIt) {
    const auto problems = SceneProblems("Hole");
    // Stops the test here if nothing was reported, since front() on an empty vector is undefined.
    ASSERT_FALSE(problems.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test. It shows that
    // loading a scene passes on the problem of a config it uses, under the config's own path;
    // later entries are left open.
    EXPECT_EQ(problems.front().rfind("configs/HoleChain.json", 0), 0u) << problems.front();
}

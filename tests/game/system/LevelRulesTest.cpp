// The level checker's rules for a level scene as a whole: what it needs to be played at all, one
// wall that counts its own pieces, and a wall that the camera shows and a throw reaches.

#include "game/system/LevelRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/data/SceneProblems.h"
#include "game/GameRegistration.h"

namespace {

// Loads one fixture scene with the game's types registered and returns the problems found, as
// text. An empty result means that the scene passes.
std::vector<std::string> Problems(const std::string& scene) {
    return SceneProblems(
        WALLSMASH_TEST_DIR "/fixtures/levels", scene,
        [](Engine::ComponentRegistry& components, Engine::ConfigRegistry& configs) {
            Project::Scripts::RegisterGame(components, configs);
        });
}

}  // namespace

TEST(LevelRules, ALevelWithAllItNeedsAndAWallInViewPasses) {
    EXPECT_EQ(Problems("Good"), std::vector<std::string>{});
}

TEST(LevelRules, ALevelThatCouldNotBePlayedOrWonIsRefusedSayingWhy) {
    // Each fixture is named after what is wrong with it, and the texts are compared word for word,
    // so rewording a rule's message means changing it here too.
    struct Case {
        const char* scene;
        std::vector<std::string> problems;  // after "scenes/<scene>.json: "
    };
    // Raw strings keep the quotes inside the messages readable. FarWall breaks two rules at once,
    // with two distances: 5007 from the launcher against an aim of 1000, and 4934 for the camera
    // against a far plane of 1000. BehindWall expects a single problem, so a wall behind the
    // camera is not also reported as out of view. SkyWall lies 79 degrees off the centre where 30
    // are seen.
    const Case cases[] = {
        {"NoLauncher",
         {R"(object "Level": a level needs a launcher (WeaponsController): without one no weapon can be thrown)"}},
        {"NoInput",
         {R"(object "Level": a level needs a PlayerInput: without one no weapon can be picked up)"}},
        {"NoPanel",
         {R"(object "Level": a level needs a game panel (GameUi): without one no weapon is supplied)"}},
        {"NoCamera",
         {R"(object "Level": a level needs a main camera (tagged MainCamera) to show the wall and aim with)"}},
        {"NoWall",
         {R"(object "Level": a level needs a wall (Reparable) to break: without one it never ends)"}},
        {"NestedWall",
         {R"(object "Wall/Inner", field "components": a wall inside the wall "Wall": its pieces would count twice and the level could never be won; move it out)"}},
        {"FarWall",
         {R"(object "Wall", field "position": the wall is out of reach: its middle lies 5007 from the launcher, past the aim of 1000)",
          R"(object "Wall", field "position": the wall lies past the main camera's far clip plane (4934 > 1000))"}},
        {"BehindWall",
         {R"(object "Wall", field "position": the wall stands behind the main camera "Main Camera")"}},
        {"SkyWall",
         {R"(object "Wall", field "position": the wall is out of the main camera's view: its middle is 79 degrees off the view's centre, and the camera sees 30 each way)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        std::vector<std::string> expected;
        for (const std::string& problem : c.problems) {
            // The file prefix is added here to keep the table short: NoWall's problem becomes
            // "scenes/NoWall.json: object "Level": ...".
            expected.push_back("scenes/" + std::string(c.scene) + ".json: " + problem);
        }
        // Comparing whole lists also fails on an extra problem or on a changed order, not just on
        // a missing one.
        EXPECT_EQ(Problems(c.scene), expected);
    }
}

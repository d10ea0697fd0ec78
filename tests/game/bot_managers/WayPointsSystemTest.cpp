// Walking targets: one random waypoint after another, never the same twice in a row, and the
// level checker's rule that a level with bots has at least two of them.

#include "game/bot_managers/WayPointsSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../engine/data/SceneProblems.h"
#include "BotScene.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "framework/di/MonoDI.h"

using Project::Scripts::BotManagers::WayPointsSystem;

namespace {

// A scene with a container and one waypoint system over the given points; a missing point is
// written as a position with x = NaN and stands for an emptied reference.
struct Waypoints {
    Engine::Runtime rt;
    // Points at a component in the scene opened on rt, so it is usable only while this struct
    // lives.
    WayPointsSystem* system = nullptr;

    explicit Waypoints(const std::vector<float>& xs) {
        // A fixed seed gives the same draws on each run, so the count check over 300 draws cannot
        // pass one time and fail the next.
        Engine::Random::InitState(3);
        Engine::Scene& scene = rt.OpenEmptyScene();
        // The scope stays open until the constructor returns, so the whole list of waypoints is
        // filled in before it closes.
        Engine::Scene::BuildScope build(scene);
        scene.CreateObject("System").AddComponent<Template::Scripts::DI::MonoDI>();
        Engine::GameObject& object = scene.CreateObject("Waypoints");
        system = &object.AddComponent<WayPointsSystem>();
        for (float x : xs) {
            // NaN compares unequal even to itself, so an == test would miss the marker. The empty
            // entry is still added, which keeps the list as long as xs.
            if (std::isnan(x)) {
                system->waypoints.emplace_back();
                continue;
            }
            Engine::GameObject& w = scene.CreateObject("W", &object.GetTransform());
            // The points differ only in x, which is why Draw can tell them apart by that one
            // number.
            w.GetTransform().SetPosition({x, 0.0f, 0.0f});
            system->waypoints.emplace_back(w);
        }
    }

    // Asks for a target count times in a row and keeps its x; nullopt records that the system had
    // no target to give.
    std::vector<std::optional<float>> Draw(int count) {
        std::vector<std::optional<float>> out;
        for (int i = 0; i < count; ++i) {
            const auto next = system->GetNexPoint();
            out.push_back(next ? std::optional<float>(next->x) : std::nullopt);
        }
        return out;
    }
};

// Returns the checker's messages for one fixture scene; an empty list means the level was
// accepted.
std::vector<std::string> LoadProblems(const std::string& scene) {
    Engine::DataLoader loader(WALLSMASH_TEST_DIR "/fixtures/waypoints",
                              BotTest::GameAssets::GetShared().services);
    return SceneProblems(loader, scene);
}

}  // namespace

TEST(WayPointsSystem, NeverHandsOutTheSameWaypointTwiceInARow) {
    Waypoints w({1.0f, 2.0f, 3.0f});
    const auto draws = w.Draw(300);
    std::map<float, int> counts;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // Stops the test here on a missing target, before the optional is dereferenced below.
        ASSERT_TRUE(draws[i]);
        ++counts[*draws[i]];
        if (i > 0) {
            EXPECT_NE(*draws[i], *draws[i - 1]) << "draw " << i;
        }
    }
    EXPECT_EQ(counts.size(), 3u);
    for (const auto& [x, n] : counts) {
        // 300 draws over three points average 100 each, so more than 70 leaves room for chance but
        // catches a clear bias.
        EXPECT_GT(n, 70) << "each of three about a third of the time: " << x;
    }
}

TEST(WayPointsSystem, TwoWaypointsAlternate) {
    Waypoints w({1.0f, 2.0f});
    const auto draws = w.Draw(6);
    for (std::size_t i = 1; i < draws.size(); ++i) {
        // With two points, not repeating the last one leaves a single choice, so the draws must
        // swap each time.
        EXPECT_NE(*draws[i], *draws[i - 1]);
    }
}

TEST(WayPointsSystem, AloneOrWithoutWaypointsItAnswersWithoutLoopingForEver) {
    struct Case {
        const char* name;
        std::vector<float> xs;
        // The answer expected from each of the five draws; nullopt means no target.
        std::optional<float> every;
    };
    const float none = std::nanf("");
    // A lone usable waypoint has to break the no-repeat rule, since a search for a different one
    // would not end.
    const Case cases[] = {
        {"one waypoint comes back every time", {4.0f}, 4.0f},
        {"one beside an emptied reference", {none, 4.0f}, 4.0f},
        {"no waypoint: no target", {}, std::nullopt},
        {"only emptied references", {none, none}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Waypoints w(c.xs);
        for (const auto& draw : w.Draw(5)) {
            EXPECT_EQ(draw, c.every);
        }
    }
}

TEST(WayPointsSystem, TheCheckerRefusesALevelWithBotsAndFewerThanTwoWaypoints) {
    struct Case {
        const char* scene;
        std::vector<std::string> problems;
    };
    // Whole lists are compared, so an extra message fails a case as well as a missing one. The
    // same waypoint listed twice counts once.
    const Case cases[] = {
        {"TwoWaypoints", {}},
        {"NoBots", {}},
        {"NoWaypointsSystem",
         {R"(scenes/NoWaypointsSystem.json: object "System": the level has bots but no WayPointsSystem with at least two waypoints)"}},
        {"OneWaypoint",
         {R"(scenes/OneWaypoint.json: object "Waypoints", field "WayPointsSystem.waypoints": a level with bots needs at least two different waypoints)"}},
        {"OneWaypointTwice",
         {R"(scenes/OneWaypointTwice.json: object "Waypoints", field "WayPointsSystem.waypoints": a level with bots needs at least two different waypoints)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadProblems(c.scene), c.problems) << c.scene;
    }
}

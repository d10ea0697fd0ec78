/*
 * Drives the level progression through its next-level and replay actions and checks which scene is
 * loaded, which index is stored and which events are reported. Play opens a level scene with a
 * chosen stored index; Next and Replay then call the progression of the active scene and run two
 * frames, so that the new scene has started before anything is checked. The stored index and the
 * open scene may differ, and most cases turn on that difference. With three level scenes the
 * stored index 4 marks the random phase.
 */
#include "framework/levels/SceneProgression.h"

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "LevelFlowFixture.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"

using Strings = std::vector<std::string>;

namespace {

class SceneProgressionTest : public LevelFlowFixture {
protected:
    // Opens a level scene directly, with this value stored (none: a fresh store), and starts it.
    void Play(int levels, int buildIndex, std::optional<int> stored) {
        UseBuildList(levels);
        if (stored) {
            // Has to be stored before the scene opens, because the start of the scene already
            // reports this index.
            rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
                SceneProgression::CurrentSceneKey, *stored);
        }
        rt.OpenScene(buildIndex);
        rt.Step(kFrame);
        // Drops the scene opened here, so loads holds just what the actions under test bring. The
        // event log is not cleared, and its first entry is the level_start of this scene.
        loads.clear();
    }
    // The finish screen's next-level action; the load and the new scene's start follow.
    void Next(bool isFinalRandom = true) {
        GetProgression().LoadNextScene(isFinalRandom);
        rt.RunFrames(2, kFrame);
    }
    void Replay() {
        GetProgression().ReloadScene();
        rt.RunFrames(2, kFrame);
    }
    [[nodiscard]] int Stored(std::string_view key) const {
        // A missing key comes back as -99, a number these tests store nowhere, so it can't pass
        // for a real index or count.
        return rt.GetServices().Get<Engine::PreferenceStore>().GetInt(key, -99);
    }
};

}  // namespace

TEST_F(SceneProgressionTest, ReportsTheStartOfALevelSceneWithTheStoredIndexNotItsOwn) {
    Play(3, 3, 2);
    EXPECT_EQ(GetLevelEvents(), (Strings{"level_start 2"}));

    rt.OpenScene(0);
    rt.RunFrames(2, kFrame);
    EXPECT_EQ(GetLevelEvents(), (Strings{"level_start 2"})) << "the first scene reports nothing";
}

TEST_F(SceneProgressionTest, FollowsTheBuildOrderThenDrawsRandomLevelsOnceTheLastIsFinished) {
    // A fixed seed makes the draws the same in each run. The check further down that all three
    // levels come up in 40 draws would otherwise depend on luck.
    Engine::Random::InitState(20240611);
    Play(3, 1, std::nullopt);
    Next();
    Next();
    EXPECT_EQ(loads, (std::vector<int>{2, 3}));
    EXPECT_EQ(Stored(SceneProgression::CurrentSceneKey), 3);

    std::set<int> drawn;
    constexpr int kRandomLevels = 40;
    for (int i = 0; i < kRandomLevels; ++i) {
        Next();
        // Two loads came before the loop, so the first round must bring the size to 3. Exactly one
        // scene is loaded for each action.
        ASSERT_EQ(loads.size(), 3u + static_cast<std::size_t>(i));
        const int loaded = loads.back();
        EXPECT_GE(loaded, 1);
        EXPECT_LE(loaded, 3);
        EXPECT_EQ(GetActiveIndex(), loaded);
        drawn.insert(loaded);
        EXPECT_EQ(Stored(SceneProgression::CurrentSceneKey), 4) << "the random phase keeps n";
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3})) << "every level scene comes up, the last one too";
    // The count starts at 1, and each finished level adds one: 1 + 2 in build order + 40 random
    // ones gives 43.
    EXPECT_EQ(GetProgression().TotalFinishedScenes(), 1 + 2 + kRandomLevels);

    Strings expected{"level_start 1", "level_finish 1", "level_start 2", "level_finish 2",
                     "level_start 3", "level_finish 3", "level_start 4"};
    // The list above already ends with the start of the first random level, so 39 pairs remain.
    // They carry the stored index 4 and not the number of the level that was drawn.
    for (int i = 1; i < kRandomLevels; ++i) {
        expected.insert(expected.end(), {"level_finish 4", "level_start 4"});
    }
    EXPECT_EQ(GetLevelEvents(), expected);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SceneProgressionTest, TheNextLevelActionNeverMovesTheStoredIndexBack) {
    struct Case {
        const char* name;
        int levels;
        std::optional<int> stored;
        int open;
        bool isFinalRandom;
        int finishReported;
        int loaded;
        int storedAfter;
    };
    // The index stored afterwards is the larger of the stored one and the open scene plus one:
    // stored 1 with scene 3 open gives 4, and stored 4 with scene 2 open stays 4. The finish event
    // still carries the old stored index. With three levels a result of 4 lies past the last
    // scene, so without random draws scene 3 is loaded while 4 is kept.
    const Case cases[] = {
        {"a scene opened directly ahead of the stored index", 5, 1, 3, true, 1, 4, 4},
        {"a fresh store in the first level", 5, std::nullopt, 1, true, 1, 2, 2},
        {"a stored index beyond the open scene stays", 5, 4, 2, true, 4, 4, 4},
        {"past the last level without random draws the last one comes again", 3, 3, 3, false, 3, 3,
         4},
        {"in the random phase without random draws the last one comes", 3, 4, 1, false, 4, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        rt.GetServices().Get<Engine::AnalyticsSdk>().Reset();
        Play(c.levels, c.open, c.stored);
        Next(c.isFinalRandom);
        EXPECT_EQ(loads, (std::vector<int>{c.loaded}));
        EXPECT_EQ(Stored(SceneProgression::CurrentSceneKey), c.storedAfter);
        EXPECT_EQ(Stored(SceneProgression::TotalFinishedScenesKey), 2);
        // With nothing stored, the start is reported as level 1.
        const std::string storedStart = std::to_string(c.stored.value_or(1));
        EXPECT_EQ(GetLevelEvents(), (Strings{"level_start " + storedStart,
                                             "level_finish " + std::to_string(c.finishReported),
                                             "level_start " + std::to_string(c.storedAfter)}));
    }
}

TEST_F(SceneProgressionTest, TheFinishedLevelCountStopsAtTheTopOfItsRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int stored;
        int after;
    };
    // From one below the maximum the first action reaches it and the second must leave it there. A
    // plain increment at that point would overflow a signed int.
    for (const Case c : {Case{kMax - 1, kMax}, Case{kMax, kMax}}) {
        SCOPED_TRACE(c.stored);
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        Play(3, 1, std::nullopt);
        // Set after Play on purpose, so that the count is replaced in a scene that is already
        // running and the next action has to read it from the store.
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
            SceneProgression::TotalFinishedScenesKey, c.stored);
        Next();
        EXPECT_EQ(Stored(SceneProgression::TotalFinishedScenesKey), c.after);
        Next();
        EXPECT_EQ(Stored(SceneProgression::TotalFinishedScenesKey), kMax);
    }
}

TEST_F(SceneProgressionTest, ReplayReportsTheStoredIndexThenLoadsTheCurrentLevelScene) {
    struct Case {
        const char* name;
        int stored;
        int open;
        int loaded;
        int storedAfter;
    };
    // Three level scenes: n is 4.
    const Case cases[] = {
        {"a level in build order", 2, 2, 2, 2},
        {"a random level: the last level scene, not the one on screen", 4, 1, 3, 3},
        {"a stored index far beyond the build list", 9, 2, 3, 3},
        {"a stored index of the first scene", 0, 2, 1, 1},
        {"a stored index below every scene", -2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        rt.GetServices().Get<Engine::AnalyticsSdk>().Reset();
        Play(3, c.open, c.stored);
        Replay();
        EXPECT_EQ(loads, (std::vector<int>{c.loaded}));
        EXPECT_EQ(Stored(SceneProgression::CurrentSceneKey), c.storedAfter);
        // Checked before TotalFinishedScenes is called. A replay finishes no level, so it must not
        // create the key, and the count reads as 1 without it.
        EXPECT_FALSE(rt.GetServices().Get<Engine::PreferenceStore>().HasKey(
            SceneProgression::TotalFinishedScenesKey));
        EXPECT_EQ(GetProgression().TotalFinishedScenes(), 1);
        const std::string before = std::to_string(c.stored);
        EXPECT_EQ(GetLevelEvents(), (Strings{"level_start " + before, "level_restart " + before,
                                             "level_start " + std::to_string(c.storedAfter)}));
    }
}

TEST_F(SceneProgressionTest, AfterAReplayInTheRandomPhaseTheNextLevelIsDrawnAtRandomAgain) {
    Engine::Random::InitState(5);
    Play(3, 2, 4);
    // The replay loads scene 3 and moves the stored index from 4 back to 3. The next action then
    // finishes level 3 as if for the first time, which leads to 4 again and to a random draw;
    // hence level_finish 3 followed by level_start 4.
    Replay();
    Next();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0], 3);
    EXPECT_GE(loads[1], 1);
    EXPECT_LE(loads[1], 3);
    EXPECT_EQ(Stored(SceneProgression::CurrentSceneKey), 4);
    EXPECT_EQ(GetLevelEvents(), (Strings{"level_start 4", "level_restart 4", "level_start 3",
                                         "level_finish 3", "level_start 4"}));
}

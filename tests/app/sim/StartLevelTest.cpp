// A run that starts on a later level plays it as that level: with the weapon supply, the bots at
// work and a wall that can fall, never as the first level's lesson.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SimRun.h"

namespace {

constexpr int kLastLevel = 10;
// At 0.0333 s a frame the full 150 s take about 4,500 frames, half as many as the default step
// would need.
const std::string kPlay = "--autoplay --dt 0.0333 --seconds 150 --until finish";

// The first FinishSignal decides. A run that reaches its time limit without one counts as not won.
bool Won(const SimRun& run) {
    for (const auto& l : run.Of("signal")) {
        if (l["type"] == "FinishSignal") {
            return l["fields"]["IsWin"] == true;
        }
    }
    return false;
}

// Gives -1 when no level was started, which matches no real level and so fails the comparisons
// below.
int FirstLevelStarted(const SimRun& run) {
    for (const auto& l : run.Of("sdk")) {
        if (l["name"] == "level_start") {
            return l["parameters"]["level"].get<int>();
        }
    }
    return -1;
}

}  // namespace

TEST(StartLevel, ASceneAskedForOnAFreshDataFolderStartsAsThatLevelAndCanBeWon) {
    SimDataFolder data("start-level-fresh");
    const SimRun run = RunSim(kPlay + " --scene " + std::to_string(kLastLevel) + " --data-dir " +
                              data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(FirstLevelStarted(run), kLastLevel);
    EXPECT_TRUE(Won(run));
    // The folder began with no progress, yet one win leaves 11: the count follows the level
    // played, not the number of wins.
    EXPECT_EQ(run.GetSummary()["prefs"]["TotalFinishedScenes"], kLastLevel + 1);
}

TEST(StartLevel, ProgressThatReadsAsTheFirstLevelOnALaterSceneRunsNoLessonThere) {
    SimDataFolder data("start-level-edited");
    std::ofstream(data.path / "prefs.json")
        << R"({"CurrentScene": 10, "TotalFinishedScenes": 1, "FirstLevelOne": 0})";
    const SimRun run = RunSim(kPlay + " --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(FirstLevelStarted(run), kLastLevel);
    EXPECT_TRUE(Won(run)) << "the level ends";
}

TEST(StartLevel, ASceneAskedForKeepsTheProgressADataFolderHolds) {
    SimDataFolder data("start-level-kept");
    std::ofstream(data.path / "prefs.json") << R"({"CurrentScene": 4, "TotalFinishedScenes": 7})";
    // One frame is enough, since the summary prints the prefs. Scene 2 differs from both stored
    // numbers, so overwriting either with it would show.
    const SimRun run = RunSim("--frames 1 --scene 2 --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.GetSummary()["prefs"]["CurrentScene"], 4);
    EXPECT_EQ(run.GetSummary()["prefs"]["TotalFinishedScenes"], 7);
}

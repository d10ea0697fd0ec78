// The first level's lesson and the finish screen end to end, through the headless simulator from a
// fresh data folder: the player follows the hand (merge, then launch), the lesson is stored on the
// launch, and the success view's button leads to the next level.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

// The tap that starts the level, the lesson's merge of the first cell onto the second, the merged
// weapon launched at the middle of the wall, and the success view's button pressed by its path.
constexpr const char* kLesson =
    R"({"t": 0.5, "type": "down", "x": 540, "y": 1700}
{"t": 0.6, "type": "up", "x": 540, "y": 1700}
{"t": 1.5, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell1"}
{"t": 1.6, "type": "move", "x": 280, "y": 480}
{"t": 1.7, "type": "move", "target": "Canvas/GamePanel/View/Grid/Cell2"}
{"t": 1.8, "type": "up", "target": "Canvas/GamePanel/View/Grid/Cell2"}
{"t": 2.3, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell2"}
{"t": 2.4, "type": "move", "x": 520, "y": 800}
{"t": 2.5, "type": "move", "x": 540, "y": 1000}
{"t": 2.6, "type": "up", "x": 540, "y": 1000}
{"t": 4.5, "type": "down", "target": "Canvas/Finish/Success/View/Card/Next"}
{"t": 4.6, "type": "up", "target": "Canvas/Finish/Success/View/Card/Next"}
)";

bool Is(const nlohmann::json& line, const std::string& kind, const std::string& type) {
    return line.value("kind", "") == kind &&
           (line.value("type", "") == type || line.value("name", "") == type);
}

// The events of the run that tell the story, in order: scene loads, the level's signals and the
// level reports, leaving out the wall's piece by piece reports.
std::vector<std::string> Story(const SimRun& run) {
    std::vector<std::string> story;
    for (const auto& line : run.lines) {
        const std::string kind = line.value("kind", "");
        if (kind == "scene") {
            story.push_back("scene " + std::to_string(line["index"].get<int>()));
        } else if (kind == "signal" && line["type"] != "WallDataR" &&
                   line["type"] != "OnSetClickImageData") {
            story.push_back(line["type"].get<std::string>() + " " + line["fields"].dump());
        } else if (kind == "sdk" && line.value("call", "") == "app_event") {
            story.push_back(line["name"].get<std::string>() + " " +
                            std::to_string(line["parameters"]["level"].get<int>()));
        } else if (kind == "log") {
            story.push_back("log: " + line.value("text", ""));
        }
    }
    return story;
}

SimRun PlayLesson(const SimDataFolder& data, const std::string& until) {
    const auto script = data.path / "lesson.jsonl";
    std::ofstream(script) << kLesson;
    return RunSim("--input " + script.string() + " --data-dir " + data.path.string() + " " + until);
}

}  // namespace

TEST(FirstLevelLesson, FollowingTheHandWinsTheLevelAndTheSuccessButtonLeadsToTheNext) {
    SimDataFolder data("lesson");
    const SimRun run = PlayLesson(data, "--seconds 8");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_EQ(Story(run),
              (std::vector<std::string>{
                  "scene 0", "scene 1", "level_start 1", "OnStartLevel {}",
                  // The two cannon balls given at the tap merge at once.
                  R"(OnMerge {"Index":"Grenade"})",
                  R"(OnFireData {"mouseScreenPos":[540.0,1000.0],"name":"Grenade"})",
                  R"(OnFire {"Index":"Grenade"})", R"(OnFinishLevel {"FinisWin":true,"Win":true})",
                  R"(FinishSignal {"AmountOfPoints":20,"IsWin":true,"ShowPoints":true})",
                  "level_finish 1", "scene 2", "level_start 2"}))
        << run.text;
    const nlohmann::json prefs = run.GetSummary()["prefs"];
    EXPECT_EQ(prefs.value("FirstLevelOne", 0), 1);
    EXPECT_EQ(prefs.value("PlayerMoney", 0), 20);
    EXPECT_EQ(prefs.value("TotalFinishedScenes", 0), 2);
    EXPECT_EQ(prefs.value("CurrentScene", 0), 2);
    EXPECT_EQ(run.GetSummary()["scene"], 2);

    // The button is pressed by its path, and the next level loads in the frame of the release.
    double released = -1.0;
    for (const auto& line : run.lines) {
        if (Is(line, "scene", "") && line["index"] == 2) {
            released = line["t"];
        }
    }
    EXPECT_NEAR(released, 4.6, 1e-6);
}

TEST(FirstLevelLesson, TheLessonIsStoredOnTheLaunchAndNotBefore) {
    {
        SimDataFolder data("lesson-merged");
        const SimRun run = PlayLesson(data, "--seconds 2.55");
        ASSERT_EQ(run.exitCode, 0) << run.text;
        EXPECT_FALSE(run.GetSummary()["prefs"].contains("FirstLevelOne"))
            << "merged, not yet launched:\n"
            << run.text;
    }
    {
        SimDataFolder data("lesson-launched");
        const SimRun run = PlayLesson(data, "--seconds 2.65");
        ASSERT_EQ(run.exitCode, 0) << run.text;
        EXPECT_EQ(run.GetSummary()["prefs"].value("FirstLevelOne", 0), 1) << run.text;
        EXPECT_FALSE(run.GetSummary()["prefs"].contains("PlayerMoney")) << "not won yet";
    }
}

// The first level's lesson and the finish screen end to end, through the headless simulator: from a
// fresh data folder the player follows the hand (merge, then launch), the lesson is stored on the
// launch and the success view's button leads to the next level; a level lost to the bots opens
// the fail view, whose button plays it again. The finish views' buttons are pressed by their paths
// half a second after the view opened, found by a first run of the same script.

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
)";

// On the third level, where the bots rebuild: the tap, then three cannon balls at the same spot,
// which break a few pieces for the bots to rebuild.
constexpr const char* kLoss =
    R"({"t": 0.5, "type": "down", "x": 540, "y": 1700}
{"t": 0.6, "type": "up", "x": 540, "y": 1700}
{"t": 8.0, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell1"}
{"t": 8.1, "type": "move", "x": 600, "y": 1000}
{"t": 8.2, "type": "up", "x": 540, "y": 1100}
{"t": 8.6, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell2"}
{"t": 8.7, "type": "move", "x": 600, "y": 1000}
{"t": 8.8, "type": "up", "x": 540, "y": 1100}
{"t": 9.2, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell3"}
{"t": 9.3, "type": "move", "x": 600, "y": 1000}
{"t": 9.4, "type": "up", "x": 540, "y": 1100}
)";
constexpr const char* kPastTheLessons =
    R"({"CurrentScene": 3, "TotalFinishedScenes": 3, "FirstLevelOne": 1, "FirstLevelTwo": 1})";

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

// The game time of the first finish signal, when the run shows its view; -1 without one.
double FinishShownAt(const SimRun& run) {
    for (const auto& line : run.lines) {
        if (Is(line, "signal", "FinishSignal")) {
            return line["t"];
        }
    }
    return -1.0;
}

// A press and a release of a UI object, by its path.
std::string PressLines(const std::string& target, double at) {
    auto line = [&](double t, const char* type) {
        return R"({"t": )" + std::to_string(t) + R"(, "type": ")" + type + R"(", "target": ")" +
               target + "\"}\n";
    };
    return line(at, "down") + line(at + 0.1, "up");
}

// Plays the script in a data folder of its own (with `prefs` stored first, if any).
SimRun Play(const std::string& name, const std::string& script, const std::string& prefs,
            const std::string& limit) {
    SimDataFolder data(name);
    if (!prefs.empty()) {
        std::ofstream(data.path / "prefs.json") << prefs;
    }
    const auto file = data.path / "script.jsonl";
    std::ofstream(file) << script;
    return RunSim("--input " + file.string() + " --data-dir " + data.path.string() + " " + limit);
}

// Plays the script once to see when the finish view opens, then again from the same start with
// a press on `button` half a second later. The second run stops after `seconds`.
struct Pressed {
    SimRun run;
    double at = -1.0;
};
Pressed PlayAndPress(const std::string& name, const std::string& script, const std::string& prefs,
                     const std::string& button, double seconds) {
    Pressed pressed;
    const double shown = FinishShownAt(Play(name, script, prefs, "--until finish"));
    if (shown >= 0.0) {
        pressed.at = shown + 0.5;
        pressed.run = Play(name, script + PressLines(button, pressed.at), prefs,
                           "--seconds " + std::to_string(pressed.at + seconds));
    }
    return pressed;
}

// The time of the first load of the scene at this build index; -1 without one.
double LoadedAt(const SimRun& run, int index, double after = 0.0) {
    for (const auto& line : run.lines) {
        if (Is(line, "scene", "") && line["index"] == index && line["t"].get<double>() > after) {
            return line["t"];
        }
    }
    return -1.0;
}

// Whether `t` is the first frame at or after `due`, when a scripted event is delivered; the
// script's times are written with six decimals and the frames' times are sums of floats.
bool InTheFrameOf(double t, double due) {
    constexpr double kFrame = 1.0 / 60.0;
    constexpr double kSlack = 1e-5;
    return t >= due - kSlack && t < due + kFrame + kSlack;
}

}  // namespace

TEST(FirstLevelLesson, FollowingTheHandWinsTheLevelAndTheSuccessButtonLeadsToTheNext) {
    const Pressed pressed =
        PlayAndPress("lesson", kLesson, "", "Canvas/Finish/Success/View/Card/Next", 1.0);
    ASSERT_GE(pressed.at, 0.0) << "the lesson's throw did not end the level";
    const SimRun& run = pressed.run;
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
    EXPECT_TRUE(InTheFrameOf(LoadedAt(run, 2), pressed.at + 0.1)) << "the release loads it";
    const nlohmann::json prefs = run.GetSummary()["prefs"];
    EXPECT_EQ(prefs.value("FirstLevelOne", 0), 1);
    EXPECT_EQ(prefs.value("PlayerMoney", 0), 20);
    EXPECT_EQ(prefs.value("TotalFinishedScenes", 0), 2);
    EXPECT_EQ(prefs.value("CurrentScene", 0), 2);
    EXPECT_EQ(run.GetSummary()["scene"], 2);
}

TEST(FirstLevelLesson, TheLessonIsStoredOnTheLaunchAndNotBefore) {
    const SimRun merged = Play("lesson-merged", kLesson, "", "--seconds 2.55");
    ASSERT_EQ(merged.exitCode, 0) << merged.text;
    EXPECT_FALSE(merged.GetSummary()["prefs"].contains("FirstLevelOne"))
        << "merged, not yet launched:\n"
        << merged.text;
    const SimRun launched = Play("lesson-launched", kLesson, "", "--seconds 2.65");
    ASSERT_EQ(launched.exitCode, 0) << launched.text;
    EXPECT_EQ(launched.GetSummary()["prefs"].value("FirstLevelOne", 0), 1) << launched.text;
    EXPECT_FALSE(launched.GetSummary()["prefs"].contains("PlayerMoney")) << "not won yet";
}

TEST(FailView, ALevelLostToTheBotsOpensTheFailViewWhoseButtonPlaysItAgain) {
    const Pressed pressed =
        PlayAndPress("loss", kLoss, kPastTheLessons, "Canvas/Finish/Fail/View/Card/Replay", 1.0);
    ASSERT_GE(pressed.at, 0.0) << "the level did not end";
    const SimRun& run = pressed.run;
    ASSERT_EQ(run.exitCode, 0) << run.text;
    std::vector<std::string> end;
    for (const std::string& event : Story(run)) {
        if (event.rfind("OnFinishLevel", 0) == 0 || event.rfind("FinishSignal", 0) == 0 ||
            event.rfind("level_", 0) == 0 || event.rfind("scene", 0) == 0 ||
            event.rfind("log", 0) == 0) {
            end.push_back(event);
        }
    }
    EXPECT_EQ(end, (std::vector<std::string>{
                       "scene 0", "scene 3", "level_start 3",
                       R"(OnFinishLevel {"FinisWin":false,"Win":false})",
                       R"(OnFinishLevel {"FinisWin":true,"Win":false})",
                       R"(FinishSignal {"AmountOfPoints":0,"IsWin":false,"ShowPoints":true})",
                       "level_restart 3", "scene 3", "level_start 3"}))
        << run.text;
    EXPECT_TRUE(InTheFrameOf(LoadedAt(run, 3, pressed.at), pressed.at + 0.1))
        << "the release loads the same level again";
    const nlohmann::json prefs = run.GetSummary()["prefs"];
    EXPECT_FALSE(prefs.contains("PlayerMoney")) << "a loss pays nothing";
    EXPECT_EQ(prefs.value("TotalFinishedScenes", 0), 3) << "a replay finishes no level";
    EXPECT_EQ(prefs.value("CurrentScene", 0), 3);
}

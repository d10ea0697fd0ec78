// A throw at the wall end to end, through the headless simulator on the first sample level: the
// player merges the two weapons of the lesson and lets the merged one go over the wall, by the
// same input path as a person, and the whole wall falls at once.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The tap that starts the level, a merge of the first cell onto the second, and the merged weapon
// dragged from its cell and let go over the middle of the wall.
constexpr const char* kScript =
    R"({"t": 0.5, "type": "down", "x": 540, "y": 1700}
{"t": 0.6, "type": "up", "x": 540, "y": 1700}
{"t": 1.0, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell1"}
{"t": 1.1, "type": "move", "x": 700, "y": 600}
{"t": 1.2, "type": "move", "target": "Canvas/GamePanel/View/Grid/Cell2"}
{"t": 1.3, "type": "up", "target": "Canvas/GamePanel/View/Grid/Cell2"}
{"t": 1.6, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell2"}
{"t": 1.7, "type": "move", "x": 560, "y": 800}
{"t": 1.8, "type": "move", "x": 540, "y": 1000}
{"t": 1.9, "type": "up", "x": 540, "y": 1000}
)";

bool Is(const nlohmann::json& line, const std::string& kind, const std::string& type) {
    return line.value("kind", "") == kind &&
           (line.value("type", "") == type || line.value("sdk", "") == type);
}

}  // namespace

TEST(ThrowAtTheWall, TheLessonsMergedWeaponThrownAtTheWallBreaksItAllAndWinsTheLevel) {
    SimDataFolder data("wall");
    const auto script = data.path / "throw.jsonl";
    std::ofstream(script) << kScript;
    SimRun run =
        RunSim("--seconds 5 --input " + script.string() + " --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_TRUE(run.Of("log").empty()) << run.text;

    // Skip the wall's announcement at the start; the throw comes after the launch.
    std::size_t i = 0;
    while (i < run.lines.size() && !Is(run.lines[i], "signal", "OnFireData")) {
        ++i;
    }
    ASSERT_LT(i, run.lines.size()) << "nothing was launched:\n" << run.text;
    // Sounds come between these lines; their own test reads them.
    std::vector<nlohmann::json> after;
    for (auto it = run.lines.begin() + static_cast<long>(i); it != run.lines.end(); ++it) {
        if ((*it)["kind"] != "sound") {
            after.push_back(*it);
        }
    }
    std::size_t j = 0;
    while (j < after.size() && !Is(after[j], "haptic", "HeavyImpact")) {
        ++j;
    }
    ASSERT_LT(j, after.size()) << "the blast played no vibration:\n" << run.text;
    const auto contactFrame = after[j]["frame"];

    int broken = 0;
    for (++j; j < after.size() && Is(after[j], "signal", "WallDataR"); ++j) {
        EXPECT_EQ(after[j]["frame"], contactFrame) << "every break in the contact's frame";
        EXPECT_EQ(
            after[j]["fields"],
            (nlohmann::json{{"pieces", 0}, {"Destroy", true}, {"Rebuild", false}, {"Add", false}}));
        ++broken;
    }
    EXPECT_EQ(broken, 15) << "the whole wall of the first level";

    ASSERT_LT(j, after.size());
    const nlohmann::json& finish = after[j];
    ASSERT_TRUE(Is(finish, "signal", "OnFinishLevel")) << finish.dump();
    EXPECT_EQ(finish["frame"], contactFrame);
    EXPECT_EQ(finish["fields"], (nlohmann::json{{"Win", true}, {"FinisWin", true}}));

    const nlohmann::json* reward = nullptr;
    for (++j; j < after.size() && reward == nullptr; ++j) {
        if (Is(after[j], "signal", "FinishSignal")) {
            reward = &after[j];
        } else {
            EXPECT_NE(after[j].value("kind", ""), "signal")
                << "nothing else is fired meanwhile: " << after[j].dump();
        }
    }
    ASSERT_NE(reward, nullptr) << run.text;
    const double won = finish["t"];
    const double paid = (*reward)["t"];
    EXPECT_GE(paid, won + 1.0 - 1e-6);
    EXPECT_LT(paid, won + 1.0 + kFrame - 1e-6) << "in the first frame at or after one second";
    EXPECT_EQ((*reward)["fields"],
              (nlohmann::json{{"IsWin", true}, {"AmountOfPoints", 20}, {"ShowPoints", true}}));
}

// The weapon grid end to end, through the headless simulator on the project's sample levels: the
// supply after the tap, a merge and a launch, driven by input scripts that press and release on
// the cells by their object paths.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

constexpr const char* kCell1 = "Canvas/GamePanel/View/Grid/Cell1";
constexpr const char* kCell2 = "Canvas/GamePanel/View/Grid/Cell2";

// The signals of the drag, the merge and the launch, in the order the simulator printed them.
std::vector<nlohmann::json> GridSignals(const SimRun& run) {
    std::vector<nlohmann::json> out;
    for (const auto& l : run.Of("signal")) {
        const std::string type = l["type"];
        if (type == "OnSetClickImageData" || type == "OnMerge" || type == "OnFireData" ||
            type == "OnFire") {
            out.push_back(l);
        }
    }
    return out;
}

std::vector<std::string> Types(const std::vector<nlohmann::json>& signals) {
    std::vector<std::string> types;
    for (const auto& s : signals) {
        types.push_back(s["type"]);
    }
    return types;
}

// Writes an input script of JSON lines into the data folder and runs the simulator on it.
SimRun Play(const SimDataFolder& data, const std::vector<std::string>& script, double seconds) {
    const auto path = data.path / "input.jsonl";
    std::ofstream out(path);
    for (const std::string& line : script) {
        out << line << "\n";
    }
    out.close();
    return RunSim("--seconds " + std::to_string(seconds) + " --input " + path.string() +
                  " --data-dir " + data.path.string());
}

std::string At(double t, const char* type, const char* target) {
    return "{\"t\": " + std::to_string(t) + ", \"type\": \"" + type + "\", \"target\": \"" +
           target + "\"}";
}
std::string At(double t, const char* type, int x, int y) {
    return "{\"t\": " + std::to_string(t) + ", \"type\": \"" + type +
           "\", \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + "}";
}

// The tap that starts the level, high above the grid.
const std::vector<std::string> kTap = {At(0.5, "down", 540, 1700), At(0.6, "up", 540, 1700)};

std::vector<std::string> Then(std::vector<std::string> script, std::vector<std::string> more) {
    script.insert(script.end(), more.begin(), more.end());
    return script;
}

}  // namespace

TEST(WeaponGrid, AfterTheTapAWeaponArrivesAndCanBePickedUpOnceItHasFilledUp) {
    // Past both tutorial levels, so that the level supplies weapons.
    SimDataFolder data("supply");
    std::ofstream(data.path / "prefs.json")
        << "{\"TotalFinishedScenes\": 3, \"FirstLevelOne\": 1, \"CurrentScene\": 1}";
    SimRun run = Play(data,
                      {// A press on the first cell before the level starts finds it empty; its
                       // release is the tap that starts the level.
                       At(0.3, "down", kCell1), At(0.4, "up", kCell1),
                       // Still filling: the level's interval is 2 s.
                       At(1.5, "down", kCell1), At(1.6, "up", kCell1),
                       // Ready: picked up, and put back on the cell it came from.
                       At(2.6, "down", kCell1), At(2.7, "up", kCell1)},
                      3.0);
    ASSERT_EQ(run.exitCode, 0) << run.text;
    const auto signals = GridSignals(run);
    EXPECT_EQ(Types(signals),
              (std::vector<std::string>{"OnSetClickImageData", "OnSetClickImageData"}));
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0]["t"], 2.6) << "nothing could be picked up before the weapon was ready";
    EXPECT_EQ(signals[1]["t"], 2.7);
    EXPECT_EQ(run.Of("log").size(), 0u) << run.text;
}

TEST(WeaponGrid, DraggingAWeaponOntoItsTwinMergesThemIntoTheNextOfTheChain) {
    // A fresh start: the first level gives two equal weapons at the tap.
    SimDataFolder data("merge");
    SimRun run = Play(data,
                      Then(kTap, {At(1.0, "down", kCell1), At(1.1, "move", 700, 600),
                                  At(1.2, "move", kCell2), At(1.3, "up", kCell2)}),
                      1.6);
    ASSERT_EQ(run.exitCode, 0) << run.text;
    const auto signals = GridSignals(run);
    ASSERT_EQ(Types(signals),
              (std::vector<std::string>{"OnSetClickImageData", "OnSetClickImageData", "OnMerge"}));
    EXPECT_EQ(signals[0]["t"], 1.0);
    EXPECT_EQ(signals[1]["t"], 1.3);
    EXPECT_EQ(signals[2]["t"], 1.3);
    EXPECT_EQ(signals[0]["fields"]["Set"], true);
    EXPECT_EQ(signals[1]["fields"]["Set"], false);
    EXPECT_EQ(signals[1]["fields"]["Clear"], true);
    EXPECT_EQ(signals[2]["fields"]["Index"], "Grenade");
}

TEST(WeaponGrid, LettingAWeaponGoOutsideTheGridLaunchesItByName) {
    SimDataFolder data("launch");
    SimRun run = Play(data,
                      Then(kTap, {At(1.0, "down", kCell2), At(1.1, "move", 600, 1100),
                                  At(1.2, "move", 540, 1400), At(1.3, "up", 540, 1400)}),
                      1.6);
    ASSERT_EQ(run.exitCode, 0) << run.text;
    const auto signals = GridSignals(run);
    ASSERT_EQ(Types(signals), (std::vector<std::string>{"OnSetClickImageData", "OnFireData",
                                                        "OnFire", "OnSetClickImageData"}));
    EXPECT_EQ(signals[1]["t"], 1.3);
    EXPECT_EQ(signals[1]["fields"]["name"], "CannonBall");
    EXPECT_EQ(signals[1]["fields"]["mouseScreenPos"], nlohmann::json::array({540, 1400}));
    EXPECT_EQ(signals[2]["fields"]["Index"], "CannonBall");
    EXPECT_EQ(signals[3]["fields"]["Clear"], true);
}

TEST(WeaponGrid, ADropOnAnEmptyCellOrOnThePanelPutsTheWeaponBack) {
    // The first level's two cells: after the merge the first stands empty, and still catches a
    // drop; so does the panel between the two cells.
    SimDataFolder data("drops");
    SimRun run = Play(data,
                      Then(kTap, {At(1.0, "down", kCell1), At(1.1, "up", kCell2),
                                  At(1.4, "down", kCell2), At(1.5, "move", 500, 500),
                                  At(1.6, "up", kCell1),
                                  At(1.9, "down", kCell2), At(2.0, "move", 560, 300),
                                  At(2.1, "up", 540, 175),
                                  // The weapon is back and launches as before.
                                  At(2.4, "down", kCell2), At(2.5, "move", 540, 1200),
                                  At(2.6, "up", 540, 1200)}),
                      2.8);
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_EQ(Types(GridSignals(run)),
              (std::vector<std::string>{"OnSetClickImageData", "OnSetClickImageData", "OnMerge",
                                        "OnSetClickImageData", "OnSetClickImageData",
                                        "OnSetClickImageData", "OnSetClickImageData",
                                        "OnSetClickImageData", "OnFireData", "OnFire",
                                        "OnSetClickImageData"}));
}

// The road to a lost level end to end, through the headless simulator on the third level, where
// the bots are at work: launches break pieces, bots run to them and rebuild them, the whole wall
// then stands for the level's destroy time, and the bots shoot at the camera, then celebrate.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDestroyTime = 6.0;  // of assets/configs/Level3Configs.json
constexpr std::size_t kBots = 2;      // of assets/scenes/Level3.json

// Three cannon balls at the same spot of the wall: 20 damage a blast breaks the pieces of 35
// health that two of them hit.
void WriteLaunches(const SimDataFolder& data) {
    std::ofstream(data.path / "prefs.json")
        << R"({"CurrentScene": 3, "TotalFinishedScenes": 3, "FirstLevelOne": 1, "FirstLevelTwo": 1})";
    std::ofstream script(data.path / "launches.jsonl");
    script << R"({"t": 0.5, "type": "down", "x": 540, "y": 1700})"
           << "\n"
           << R"({"t": 0.6, "type": "up", "x": 540, "y": 1700})"
           << "\n";
    double t = 8.0;  // the first three cells have filled up by now
    for (int cell = 1; cell <= 3; ++cell, t += 0.6) {
        script << R"({"t": )" << t
               << R"(, "type": "down", "target": "Canvas/GamePanel/View/Grid/Cell)" << cell
               << "\"}\n"
               << R"({"t": )" << t + 0.1 << R"(, "type": "move", "x": 600, "y": 1000})"
               << "\n"
               << R"({"t": )" << t + 0.2 << R"(, "type": "up", "x": 540, "y": 1100})"
               << "\n";
    }
}

std::vector<nlohmann::json> Signals(const SimRun& run, const std::string& type) {
    std::vector<nlohmann::json> out;
    for (const auto& l : run.Of("signal")) {
        if (l["type"] == type) {
            out.push_back(l);
        }
    }
    return out;
}

// The bots that entered `state` in the frame `frame`.
std::set<std::string> BotsEntering(const SimRun& run, const std::string& state, int frame) {
    std::set<std::string> bots;
    for (const auto& l : run.Of("state")) {
        if (l["state"] == state && l["frame"] == frame) {
            bots.insert(l["object"].get<std::string>());
        }
    }
    return bots;
}

}  // namespace

TEST(BotsLoss, RebuiltPiecesThenAWholeWallLoseTheLevelAndTheBotsShootThenCelebrate) {
    SimDataFolder data("botsloss");
    WriteLaunches(data);
    SimRun run = RunSim("--until finish --data-dir " + data.path.string() + " --input " +
                        (data.path / "launches.jsonl").string());
    ASSERT_EQ(run.exitCode, 0) << run.text;

    // The wall's announcement at the start; then the third blast, with its vibration, breaks
    // the pieces that every blast hit, all in its frame; then one rebuild for every broken piece.
    const auto walls = Signals(run, "WallDataR");
    ASSERT_FALSE(walls.empty());
    EXPECT_TRUE(walls.front()["fields"]["Add"].get<bool>());
    int blastFrame = -1;
    for (const auto& h : run.Of("haptic")) {
        for (const auto& w : walls) {
            if (w["frame"] == h["frame"]) {
                blastFrame = h["frame"];
            }
        }
    }
    ASSERT_GE(blastFrame, 0) << "no blast broke a piece:\n" << run.text;
    std::vector<nlohmann::json> broken, rebuilt;
    for (const auto& w : walls) {
        if (w["frame"] == blastFrame) {
            broken.push_back(w);
        } else if (w["frame"] > blastFrame) {
            rebuilt.push_back(w);
        }
    }
    ASSERT_FALSE(broken.empty());
    ASSERT_EQ(rebuilt.size(), broken.size()) << "every broken piece is rebuilt";
    for (const auto& b : broken) {
        EXPECT_TRUE(b["fields"]["Destroy"].get<bool>());
    }
    for (const auto& r : rebuilt) {
        EXPECT_TRUE(r["fields"]["Rebuild"].get<bool>());
    }
    std::map<std::string, std::vector<std::string>> afterBlast;
    for (const auto& l : run.Of("state")) {
        if (l["frame"] > blastFrame && l["frame"] <= rebuilt.front()["frame"]) {
            afterBlast[l["object"]].push_back(l["state"]);
        }
    }
    bool ranAndBuilt = false;
    for (const auto& [bot, states] : afterBlast) {
        const auto ran = std::find(states.begin(), states.end(), "GoToBuild");
        ranAndBuilt |=
            ran != states.end() && std::find(ran, states.end(), "Building") != states.end();
    }
    EXPECT_TRUE(ranAndBuilt) << "a bot runs to the pieces and builds before the first rebuild";

    // Whole again: the destroy time later the level is lost, the screen fades for 3 s, the bots
    // shoot; 3 s later they celebrate; then the fail view.
    const auto finishes = Signals(run, "OnFinishLevel");
    ASSERT_EQ(finishes.size(), 2u) << run.text;
    const double whole = rebuilt.back()["t"];
    EXPECT_NEAR(finishes[0]["t"].get<double>() - whole, kDestroyTime, 2 * kFrame);
    EXPECT_EQ(finishes[0]["fields"], (nlohmann::json{{"Win", false}, {"FinisWin", false}}));
    const auto fades = Signals(run, "BackUiData");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0]["frame"], finishes[0]["frame"]);
    EXPECT_EQ(fades[0]["fields"]["Time"], 3.0);
    EXPECT_EQ(BotsEntering(run, "Fire", finishes[0]["frame"]).size(), kBots);

    EXPECT_NEAR(finishes[1]["t"].get<double>() - finishes[0]["t"].get<double>(), 3.0, 2 * kFrame);
    EXPECT_EQ(finishes[1]["fields"], (nlohmann::json{{"Win", false}, {"FinisWin", true}}));
    EXPECT_EQ(BotsEntering(run, "Win", finishes[1]["frame"]).size(), kBots);

    const auto fail = Signals(run, "FinishSignal");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_GT(fail[0]["t"].get<double>(), finishes[1]["t"].get<double>());
    EXPECT_EQ(fail[0]["fields"],
              (nlohmann::json{{"IsWin", false}, {"AmountOfPoints", 0}, {"ShowPoints", true}}));

    // Nothing else moves the bots once they shoot.
    for (const auto& l : run.Of("state")) {
        if (l["frame"] > finishes[0]["frame"]) {
            EXPECT_EQ(l["state"], "Win") << l.dump();
        }
    }
}

// The settings panel of the level scenes end to end, through the headless simulator: the gear in
// the top corner opens it, its switches are pressed where they are shown, and the choices land in
// the preference store ("Sound" and "Haptic", 1 for off) and silence what follows.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

const std::string kGear = "Canvas/Settings/Button";
const std::string kCard = "Canvas/Settings/View/Card/";
const std::string kCell = "Canvas/GamePanel/View/Grid/Cell";

struct Script {
    std::string text;
    double t = 0.5;

    // A press and its release on the object at `path`, half a second after the last one.
    Script& Tap(const std::string& path) {
        text += R"({"t": )" + std::to_string(t) + R"(, "type": "down", "target": ")" + path +
                "\"}\n" + R"({"t": )" + std::to_string(t + 0.1) + R"(, "type": "up", "target": ")" +
                path + "\"}\n";
        t += 0.5;
        return *this;
    }
    Script& TapAt(int x, int y) {
        const std::string at = R"(, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y);
        text += R"({"t": )" + std::to_string(t) + R"(, "type": "down")" + at + "}\n" + R"({"t": )" +
                std::to_string(t + 0.1) + R"(, "type": "up")" + at + "}\n";
        t += 0.5;
        return *this;
    }
    // The tap that starts the level, in the open middle of the screen.
    Script& StartLevel() { return TapAt(540, 960); }
    // The first level's lesson: the first cell merged onto the second, then thrown at the wall.
    Script& Lesson() {
        const auto line = [this](double dt, const std::string& rest) {
            text += R"({"t": )" + std::to_string(t + dt) + ", " + rest + "}\n";
        };
        line(0.0, R"("type": "down", "target": ")" + kCell + "1\"");
        line(0.1, R"("type": "move", "target": ")" + kCell + "2\"");
        line(0.2, R"("type": "up", "target": ")" + kCell + "2\"");
        line(0.7, R"("type": "down", "target": ")" + kCell + "2\"");
        line(0.8, R"("type": "move", "x": 520, "y": 800)");
        line(0.9, R"("type": "move", "x": 540, "y": 1000)");
        line(1.0, R"("type": "up", "x": 540, "y": 1000)");
        t += 1.5;
        return *this;
    }
};

SimRun Play(const SimDataFolder& data, const Script& script, double seconds) {
    std::ofstream(data.path / "input.jsonl") << script.text;
    return RunSim("--seconds " + std::to_string(seconds) + " --data-dir " + data.path.string() +
                  " --input " + (data.path / "input.jsonl").string());
}

std::vector<nlohmann::json> Signals(const SimRun& run, const std::string& type) {
    std::vector<nlohmann::json> out;
    for (const auto& s : run.Of("signal")) {
        if (s["type"] == type) {
            out.push_back(s);
        }
    }
    return out;
}

double LastTime(const std::vector<nlohmann::json>& lines) {
    return lines.empty() ? -1.0 : lines.back()["t"].get<double>();
}

}  // namespace

TEST(Settings, SwitchesOffSilenceTheLevelAndItsBlast) {
    SimDataFolder data("settings-off");
    Script script;
    script.StartLevel().Tap(kGear);
    const double soundOff = script.t;
    script.Tap(kCard + "SoundOff").Tap(kCard + "HapticOff").Tap(kCard + "Close").Lesson();
    const SimRun run = Play(data, script, script.t + 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_EQ(run.GetSummary()["prefs"].value("Sound", 0), 1) << run.text;
    EXPECT_EQ(run.GetSummary()["prefs"].value("Haptic", 0), 1) << run.text;
    // The gear's tap sounded; nothing after the sound switch does, not the merge nor the launch.
    const auto sounds = run.Of("sound");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back()["name"], "Tap");
    EXPECT_LT(LastTime(sounds), soundOff) << run.text;
    // The lesson's throw struck the wall without a vibration.
    EXPECT_EQ(Signals(run, "OnMerge").size(), 1u) << run.text;
    EXPECT_EQ(Signals(run, "OnFire").size(), 1u) << run.text;
    EXPECT_TRUE(run.Of("haptic").empty()) << run.text;
    // Only the first tap started the level; none of the panel's presses launched anything.
    ASSERT_EQ(Signals(run, "OnStartLevel").size(), 1u);
    EXPECT_LT(Signals(run, "OnStartLevel")[0]["t"].get<double>(), 1.0);
}

TEST(Settings, SwitchesTurnBackOnAndTheBlastVibrates) {
    SimDataFolder data("settings-on");
    std::ofstream(data.path / "prefs.json") << R"({"Sound": 1, "Haptic": 1})";
    Script script;
    script.StartLevel().Tap(kGear);
    const double soundOn = script.t;
    script.Tap(kCard + "SoundOn").Tap(kCard + "HapticOn").Tap(kCard + "Close").Lesson();
    const SimRun run = Play(data, script, script.t + 2.0);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_EQ(run.GetSummary()["prefs"].value("Sound", 1), 0) << run.text;
    EXPECT_EQ(run.GetSummary()["prefs"].value("Haptic", 1), 0) << run.text;
    // Silent up to the switch, whose own tap is the first sound heard.
    const auto sounds = run.Of("sound");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front()["name"], "Tap");
    EXPECT_NEAR(sounds.front()["t"].get<double>(), soundOn + 0.1, 0.02);
    EXPECT_EQ(run.Of("haptic").size(), 1u) << run.text;
}

TEST(Settings, TheGearWaitsForTheLevelToStartAndTakesNoThrow) {
    SimDataFolder data("settings-start");
    // Where the gear and the sound switch lie on a 1080 x 1920 screen (y up from the bottom).
    constexpr int kGearX = 990;
    constexpr int kGearY = 1802;
    constexpr int kSwitchX = 800;
    constexpr int kSwitchY = 1070;
    Script script;
    script.TapAt(kGearX, kGearY).TapAt(kSwitchX, kSwitchY);
    // A weapon let go on the gear goes back to its cell.
    script.text += R"({"t": 1.5, "type": "down", "target": ")" + kCell + "1\"}\n" +
                   R"({"t": 1.6, "type": "move", "x": 700, "y": 1500})" + "\n" +
                   R"({"t": 1.7, "type": "move", "target": ")" + kGear + "\"}\n" +
                   R"({"t": 1.8, "type": "up", "target": ")" + kGear + "\"}\n";
    // Now the same two taps open the panel and switch the sound off.
    script.t = 2.5;
    script.TapAt(kGearX, kGearY).TapAt(kSwitchX, kSwitchY);
    const SimRun run = Play(data, script, 4.0);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // The tap-to-start screen lies over the gear: the first tap starts the level and opens
    // nothing (no button's tap sounds), so the second falls where no switch is shown.
    ASSERT_EQ(Signals(run, "OnStartLevel").size(), 1u);
    EXPECT_NEAR(Signals(run, "OnStartLevel")[0]["t"].get<double>(), 0.6, 0.02);
    EXPECT_TRUE(Signals(run, "OnFire").empty()) << run.text;
    std::vector<std::string> names;
    for (const auto& s : run.Of("sound")) {
        names.push_back(s["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LoopDay", "Start", "PickUp", "DropBack", "Tap"}))
        << run.text;
    EXPECT_EQ(run.GetSummary()["prefs"].value("Sound", 0), 1) << run.text;
}

// The game's sounds end to end through the headless simulator, which plays nothing but prints a
// line for each sound started: a whole first level won, a third level lost, a weapon dropped back
// and merged, and sound switched off in the settings.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

// A sound's name without its variant's number: "Break2" is a "Break".
std::string Kind(const nlohmann::json& sound) {
    std::string name = sound["name"];
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') {
        name.pop_back();
    }
    return name;
}

std::vector<std::string> Kinds(const SimRun& run) {
    std::vector<std::string> kinds;
    for (const auto& s : run.Of("sound")) {
        kinds.push_back(Kind(s));
    }
    return kinds;
}

// Index in the run's lines of every line that matches.
template <class Match>
std::vector<std::size_t> Where(const SimRun& run, Match match) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        if (match(run.lines[i])) {
            at.push_back(i);
        }
    }
    return at;
}

auto Signal(const std::string& type) {
    return [type](const nlohmann::json& l) { return l["kind"] == "signal" && l["type"] == type; };
}
auto Sound(const std::string& kind) {
    return [kind](const nlohmann::json& l) { return l["kind"] == "sound" && Kind(l) == kind; };
}

// Each sound of `kind` comes in the frame of its signal and after it, one for one.
void ExpectEachFollows(const SimRun& run, const std::string& kind,
                       const std::vector<std::size_t>& signals) {
    const std::vector<std::size_t> sounds = Where(run, Sound(kind));
    ASSERT_EQ(sounds.size(), signals.size()) << kind;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_GT(sounds[i], signals[i]) << kind;
        EXPECT_EQ(run.lines[sounds[i]]["frame"], run.lines[signals[i]]["frame"]) << kind;
    }
}

void ExpectBreaksNeverRepeatAVariant(const SimRun& run) {
    std::string last;
    for (const auto& s : run.Of("sound")) {
        if (Kind(s) == "Break") {
            EXPECT_NE(s["name"], last) << "the same break twice in a row";
            last = s["name"];
        }
    }
}

// The level-3 loss of the bots' end-to-end test: three cannon balls at one spot, then the bots
// rebuild the wall and it stands.
void WriteLevelThreeLaunches(const SimDataFolder& data, const std::string& prefs) {
    std::ofstream(data.path / "prefs.json") << prefs;
    std::ofstream script(data.path / "launches.jsonl");
    script << R"({"t": 0.5, "type": "down", "x": 540, "y": 1700})"
           << "\n"
           << R"({"t": 0.6, "type": "up", "x": 540, "y": 1700})"
           << "\n";
    double t = 8.0;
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

}  // namespace

TEST(Sound, AWholeFirstLevelSoundsInTheOrderOfItsEvents) {
    SimDataFolder data("sound-level1");
    const SimRun run = RunSim("--autoplay --until finish --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // The level's loop as it opens, the tap to start, the lesson's merge, the launch and its
    // blast breaking the wall (three breaks at most in one frame), the win, the next level's
    // button, and the next level's loop and tap to start.
    const std::vector<std::string> expected = {"LoopDay", "Start", "PickUp",  "Merge", "PickUp",
                                               "Launch",  "Blast", "Break",   "Break", "Break",
                                               "Win",     "Tap",   "LoopDay", "Start"};
    EXPECT_EQ(Kinds(run), expected) << run.text;

    ExpectEachFollows(run, "Start", Where(run, Signal("OnStartLevel")));
    ExpectEachFollows(run, "Merge", Where(run, Signal("OnMerge")));
    ExpectEachFollows(run, "Launch", Where(run, Signal("OnFire")));
    ExpectEachFollows(run, "Win", Where(run, Signal("FinishSignal")));
    ExpectBreaksNeverRepeatAVariant(run);

    // The blast comes with its vibration, before the breaks it sets off, in their frame.
    const auto blasts = Where(run, Sound("Blast"));
    const auto haptics = Where(run, [](const nlohmann::json& l) { return l["kind"] == "haptic"; });
    const auto breaks = Where(run, Sound("Break"));
    ASSERT_EQ(blasts.size(), 1u);
    ASSERT_EQ(haptics.size(), 1u);
    EXPECT_EQ(run.lines[blasts[0]]["frame"], run.lines[haptics[0]]["frame"]);
    for (const std::size_t b : breaks) {
        EXPECT_GT(b, blasts[0]);
        EXPECT_EQ(run.lines[b]["frame"], run.lines[blasts[0]]["frame"]);
    }

    // A merge rings higher than a plain pitch: the lesson makes the second weapon of the chain.
    const auto merge = run.lines[Where(run, Sound("Merge"))[0]];
    EXPECT_GT(merge["pitch"].get<double>(), 1.0);

    // The button's tap sounds in the frame the next level is asked for; the loop is the only
    // sound a scene load ends, and each level starts its own.
    const auto taps = Where(run, Sound("Tap"));
    const auto scenes = Where(run, [](const nlohmann::json& l) { return l["kind"] == "scene"; });
    ASSERT_EQ(taps.size(), 1u);
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(run.lines[taps[0]]["frame"], run.lines[scenes[2]]["frame"]);
    for (const auto& s : run.Of("sound")) {
        EXPECT_EQ(s["loop"].get<bool>(), Kind(s) == "LoopDay") << s.dump();
    }
}

TEST(Sound, ALostThirdLevelHammersAndRebuildsThenStings) {
    SimDataFolder data("sound-level3");
    WriteLevelThreeLaunches(data, R"({"CurrentScene": 3, "TotalFinishedScenes": 3,
                                       "FirstLevelOne": 1, "FirstLevelTwo": 1})");
    const SimRun run = RunSim("--until finish --data-dir " + data.path.string() + " --input " +
                              (data.path / "launches.jsonl").string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // Without the hammering, whose blows come as the bots work: the loop, the tap to start, three
    // launches with their blasts, the second breaking pieces, the pieces rebuilt, the sting.
    std::vector<std::string> kinds;
    for (const std::string& k : Kinds(run)) {
        const bool again = !kinds.empty() && kinds.back() == k && (k == "Break" || k == "Rebuild");
        if (k != "Hammer" && !again) {
            kinds.push_back(k);
        }
    }
    const std::vector<std::string> expected = {"LoopDay", "Start",  "PickUp",  "Launch", "Blast",
                                               "PickUp",  "Launch", "Blast",   "Break",  "PickUp",
                                               "Launch",  "Blast",  "Rebuild", "Fail"};
    EXPECT_EQ(kinds, expected) << run.text;

    ExpectEachFollows(run, "Fail", Where(run, Signal("FinishSignal")));
    ExpectBreaksNeverRepeatAVariant(run);
    std::vector<std::size_t> rebuilt;
    for (const std::size_t i : Where(run, Signal("WallDataR"))) {
        if (run.lines[i]["fields"]["Rebuild"].get<bool>()) {
            rebuilt.push_back(i);
        }
    }
    ASSERT_FALSE(rebuilt.empty());
    ExpectEachFollows(run, "Rebuild", rebuilt);

    // The hammer is heard only once a bot builds, and before each rebuild.
    const auto hammers = Where(run, Sound("Hammer"));
    const auto building = Where(run, [](const nlohmann::json& l) {
        return l["kind"] == "state" && l["state"] == "Building";
    });
    ASSERT_FALSE(hammers.empty());
    ASSERT_FALSE(building.empty());
    EXPECT_GT(hammers.front(), building.front());
    EXPECT_LT(hammers.front(), rebuilt.front());
    EXPECT_LT(hammers.back(), Where(run, Signal("FinishSignal")).front())
        << "the bots put their hammers away before the level is lost";
}

TEST(Sound, AWeaponDroppedBackAndAMergeSoundAsTheyHappen) {
    SimDataFolder data("sound-drop");
    std::ofstream(data.path / "prefs.json") << R"({"CurrentScene": 3, "TotalFinishedScenes": 3,
                                                  "FirstLevelOne": 1, "FirstLevelTwo": 1})";
    const std::string cell = "Canvas/GamePanel/View/Grid/Cell";
    std::ofstream(data.path / "drop.jsonl")
        << R"({"t": 0.5, "type": "down", "x": 540, "y": 1700})"
        << "\n"
        << R"({"t": 0.6, "type": "up", "x": 540, "y": 1700})"
        << "\n"
        // Picked up and let go on its own cell: back home. Then onto its equal: a merge.
        << R"({"t": 8.0, "type": "down", "target": ")" << cell << "1\"}\n"
        << R"({"t": 8.2, "type": "up", "target": ")" << cell << "1\"}\n"
        << R"({"t": 8.5, "type": "down", "target": ")" << cell << "1\"}\n"
        << R"({"t": 8.7, "type": "up", "target": ")" << cell << "2\"}\n";
    const SimRun run = RunSim("--seconds 9 --data-dir " + data.path.string() + " --input " +
                              (data.path / "drop.jsonl").string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Kinds(run), (std::vector<std::string>{"LoopDay", "Start", "PickUp", "DropBack",
                                                    "PickUp", "Merge"}))
        << run.text;
    ExpectEachFollows(run, "Merge", Where(run, Signal("OnMerge")));
}

TEST(Sound, SoundSwitchedOffPrintsNoSoundAndChangesNothingElse) {
    SimDataFolder on("sound-on");
    SimDataFolder off("sound-off");
    std::ofstream(off.path / "prefs.json") << R"({"Sound": 1})";
    const SimRun heard = RunSim("--autoplay --seconds 8 --data-dir " + on.path.string());
    const SimRun silent = RunSim("--autoplay --seconds 8 --data-dir " + off.path.string());
    ASSERT_EQ(heard.exitCode, 0);
    ASSERT_EQ(silent.exitCode, 0);
    EXPECT_FALSE(heard.Of("sound").empty());
    EXPECT_TRUE(silent.Of("sound").empty()) << silent.text;
    EXPECT_EQ(silent.Of("signal"), heard.Of("signal"));
    EXPECT_EQ(silent.Of("haptic"), heard.Of("haptic"));
}

// The headless simulator end to end, on the project's sample content: a first scene and two level
// scenes, the second level's tap-to-start overlay included.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "SimRun.h"

namespace {

// Each entry is the event's name, a colon and its level as JSON text, so a level_start with level
// 1 reads "level_start:1". An event without a level ends in "null" instead of being dropped, so it
// still shows up in a comparison of the whole list.
std::vector<std::string> AppEvents(const SimRun& run) {
    std::vector<std::string> names;
    for (const auto& l : run.Of("sdk")) {
        if (l["call"] == "app_event") {
            names.push_back(l["name"].get<std::string>() + ":" +
                            l["parameters"].value("level", nlohmann::json()).dump());
        }
    }
    return names;
}

// Scene indexes in the order they were loaded, repeats included: {0, 1} means the first scene and
// then level 1.
std::vector<int> SceneLoads(const SimRun& run) {
    std::vector<int> loads;
    for (const auto& l : run.Of("scene")) {
        loads.push_back(l["index"].get<int>());
    }
    return loads;
}

bool Fired(const SimRun& run, const std::string& type) {
    for (const auto& l : run.Of("signal")) {
        if (l["type"] == type) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(Simulator, AFreshInstallStartsTheSdksAndOpensTheFirstLevel) {
    SimRun run = RunSim("--seconds 1");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_EQ(SceneLoads(run), (std::vector<int>{0, 1}));
    EXPECT_EQ(AppEvents(run), (std::vector<std::string>{"level_start:1"}));
    // Guards the check inside the loop, which would otherwise pass unnoticed if no attribution
    // start were printed at all.
    bool attributionStarted = false;
    for (const auto& l : run.Of("sdk")) {
        if (l["sdk"] == "attribution" && l["call"] == "start") {
            attributionStarted = true;
            // Searches the whole output, not just this line, so the token showing up anywhere in
            // the run fails the test.
            EXPECT_EQ(run.text.find("k7tmw2qpzr5n"), std::string::npos)
                << "the app token is never shown in the clear";
        }
        if (l["name"] == "level_start") {
            EXPECT_EQ(l["value"], 1.0);
        }
    }
    EXPECT_TRUE(attributionStarted);
    EXPECT_EQ(run.GetSummary()["scene"], 1);
    // No --dt is given, so 60 frames in one second also pins the default step at 1/60 s.
    EXPECT_EQ(run.GetSummary()["frames"], 60);
}

TEST(Simulator, AStoredLevelOutsideTheLevelScenesIsClampedAndStored) {
    struct Case {
        int stored;
        int loaded;
    };
    // The build list holds the first scene and ten levels.
    const Case cases[] = {{0, 1}, {-4, 1}, {11, 10}, {25, 10}, {2, 2}, {7, 7}};
    for (const Case& c : cases) {
        // A folder for each case, because the run writes the clamped level back to its prefs and
        // the next case must not read it.
        SimDataFolder data("clamp" + std::to_string(c.stored));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the simulator starts. A named stream would have to be closed first.
        std::ofstream(data.path / "prefs.json") << "{\"CurrentScene\": " << c.stored << "}";
        SimRun run = RunSim("--seconds 0.5 --data-dir " + data.path.string());
        ASSERT_EQ(run.exitCode, 0) << run.text;
        EXPECT_EQ(SceneLoads(run), (std::vector<int>{0, c.loaded})) << "stored " << c.stored;
        EXPECT_EQ(run.GetSummary()["prefs"]["CurrentScene"], c.loaded) << "stored " << c.stored;
        EXPECT_EQ(AppEvents(run),
                  (std::vector<std::string>{"level_start:" + std::to_string(c.loaded)}));
    }
}

TEST(Simulator, AReleaseOfThePointerStartsTheLevel) {
    SimDataFolder data("tap");
    std::ofstream(data.path / "tap.jsonl")
        << "{\"t\": 0.5, \"type\": \"down\", \"x\": 540, \"y\": 960}\n"
        << "{\"t\": 0.6, \"type\": \"up\", \"x\": 540, \"y\": 960}\n";
    // The control: the same second of game time without input, so that the start seen in the runs
    // below can only come from the tap.
    SimRun idle = RunSim("--seconds 1");
    EXPECT_FALSE(Fired(idle, "OnStartLevel")) << "nothing starts without a tap";

    // The three ways to tap: a script, autoplay, and the script on the phone platform. The middle
    // one is spelled as a std::string because every element of the braced list must have the same
    // type for the loop to compile.
    for (const std::string& how :
         {"--input " + (data.path / "tap.jsonl").string(), std::string("--autoplay"),
          "--platform phone --input " + (data.path / "tap.jsonl").string()}) {
        SimRun run = RunSim("--seconds 1 " + how);
        ASSERT_EQ(run.exitCode, 0) << run.text;
        EXPECT_TRUE(Fired(run, "OnStartLevel")) << how;
    }
}

TEST(Simulator, TwoRunsWithTheSameArgumentsPrintTheSameLines) {
    SimRun a = RunSim("--seconds 2 --autoplay --seed 7");
    SimRun b = RunSim("--seconds 2 --autoplay --seed 7");
    ASSERT_EQ(a.exitCode, 0);
    // Two empty outputs would compare equal too, so the first must hold something.
    EXPECT_FALSE(a.lines.empty());
    EXPECT_EQ(a.text, b.text);
}

TEST(Simulator, PrintsItsResidentMemoryAtEveryPeriodOfGameTime) {
    SimRun run = RunSim("--seconds 3 --dt 0.1 --memory-every 1");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    const auto lines = run.Of("memory");
    // Three seconds with a period of one give lines at 1, 2 and 3 s. The count must hold before
    // the loop compares line i with second i + 1; the tolerance there absorbs the rounding of
    // thirty added steps of 0.1.
    ASSERT_EQ(lines.size(), 3u) << run.text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i]["t"].get<double>(), static_cast<double>(i + 1), 1e-3);
        EXPECT_GT(lines[i]["rss"].get<std::int64_t>(), 1 << 20) << "a megabyte at the least";
    }
    EXPECT_TRUE(RunSim("--seconds 1").Of("memory").empty()) << "only when asked";
}

TEST(Simulator, StopsOnFramesOrSecondsAndStartsAtTheSceneAsked) {
    SimRun frames = RunSim("--frames 7 --dt 0.05");
    EXPECT_EQ(frames.GetSummary()["frames"], 7);
    // 0.5 s in steps of 0.1 makes 5 frames. With --scene the run opens scene 2 directly, without
    // scene 0 before it.
    SimRun seconds = RunSim("--seconds 0.5 --dt 0.1 --scene 2");
    EXPECT_EQ(seconds.GetSummary()["frames"], 5);
    EXPECT_EQ(SceneLoads(seconds), (std::vector<int>{2}));
    EXPECT_EQ(seconds.GetSummary()["scene"], 2);
}

TEST(Simulator, EveryFrameItAcceptsRunsAsLongAsAsked) {
    // 1/3 s is the longest frame the engine runs; anything longer is refused above.
    struct Case {
        const char* args;
        int frames;
        double seconds;
    };
    // The time must be frames times step: 3 steps of a third make 1 s, 120 of 0.25 make 30 s, 5 of
    // 0.0001 make 0.0005 s. A step shortened on the way would leave the total behind.
    const Case cases[] = {{"--dt 0.33333334 --frames 3", 3, 1.0},
                          {"--dt 0.25 --seconds 30", 120, 30.0},
                          {"--dt 0.0001 --frames 5", 5, 0.0005}};
    for (const Case& c : cases) {
        const SimRun run = RunSim(c.args);
        ASSERT_EQ(run.exitCode, 0) << c.args << run.errors;
        EXPECT_EQ(run.GetSummary()["frames"], c.frames) << c.args;
        EXPECT_NEAR(run.GetSummary()["t"].get<double>(), c.seconds, 1e-5) << c.args;
    }
}

TEST(Simulator, BadArgumentsOrFoldersExitWithTwoAndOneLine) {
    // Several values sit just past a limit: scene 11 follows the last level, and 0.3334 is barely
    // over a third of a second. "nan" compares false with every number, so a simple range test
    // would let it through.
    const char* cases[] = {"--frames many",
                           "--scene 11",
                           "--assets /nonexistent/wallsmash",
                           "--platform tv",
                           "--screen 1080",
                           "--until win",
                           "--dt 0",
                           "--dt 1e-50",
                           "--dt 0.00001",
                           "--dt 1.5",
                           "--dt 1",
                           "--dt 0.3334",
                           "--screen 20000x1920",
                           "--dt nan",
                           "--memory-every 0",
                           "--memory-every soon",
                           "--assets",
                           "--input /nonexistent/script.jsonl",
                           "stray"};
    for (const char* args : cases) {
        SimRun run = RunSim(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_TRUE(run.text.empty()) << "nothing on standard output for " << args;
    }
    EXPECT_EQ(RunSim("--help").exitCode, 0);
}

TEST(Simulator, AnOptionLeftWithoutItsValueSaysSoRatherThanCallingItUnexpected) {
    struct Case {
        const char* args;
        const char* error;  // its one line of standard error
    };
    const Case cases[] = {
        {"--assets", "wallsmash-sim: --assets needs a value (see --help)\n"},
        {"--frames 3 --input", "wallsmash-sim: --input needs a value (see --help)\n"},
        {"--frames 3 stray", "wallsmash-sim: unexpected argument 'stray' (see --help)\n"},
        {"--frames 3 --stray", "wallsmash-sim: unknown option '--stray' (see --help)\n"},
    };
    for (const Case& c : cases) {
        // Standard error is compared whole, so a second line or a changed word fails as well.
        const SimRun run = RunSim(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.errors, c.error) << c.args;
    }
}

TEST(Simulator, TheProjectsOwnAssetsPassTheLevelChecker) {
    std::string command = std::string(WALLSMASH_CHECK_EXE) + " > /dev/null 2>&1";
    // The result is a wait status, not an exit code: WEXITSTATUS means something only once
    // WIFEXITED has held, hence the assertion between them.
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run wallsmash-check to see the problems";
}

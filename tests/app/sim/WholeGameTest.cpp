// The whole game end to end through the headless simulator: from a fresh data folder the built-in
// player plays from the first scene through the ten levels of the build list and on into the
// levels drawn at random, every win paid and counted. And the level report for level designers,
// which plays each level quick and slow and says when one cannot be won.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

constexpr int kLevels = 10;

// A scene load or a level event, in the order the run printed them.
struct Event {
    double t = 0.0;
    std::string what;  // "scene", "level_start", "level_finish", "level_restart", ...
    int value = 0;     // the build index loaded, or the event's "level"
};

std::vector<Event> Events(const SimRun& run) {
    std::vector<Event> events;
    for (const auto& l : run.lines) {
        if (l.value("kind", "") == "scene") {
            events.push_back({l["t"].get<double>(), "scene", l["index"].get<int>()});
        } else if (l.value("kind", "") == "sdk" && l.value("call", "") == "app_event") {
            events.push_back({l["t"].get<double>(), l["name"].get<std::string>(),
                              l["parameters"]["level"].get<int>()});
        }
    }
    return events;
}

std::vector<std::string> Errors(const SimRun& run) {
    std::vector<std::string> errors;
    for (const auto& l : run.Of("log")) {
        errors.push_back(l.value("level", "") + ": " + l.value("text", ""));
    }
    return errors;
}

// The game time of the first signal of `type`; -1 without one.
double FirstSignalAt(const SimRun& run, const std::string& type) {
    for (const auto& l : run.Of("signal")) {
        if (l["type"] == type) {
            return l["t"].get<double>();
        }
    }
    return -1.0;
}

std::string Seconds(double s) {
    std::ostringstream text;
    text.precision(10);
    text << s;
    return text.str();
}

// The whole run of the game, played once for every test that reads it: 1/30 s frames keep it
// short, and it runs on past the last level into the levels drawn at random.
const std::string kGame = "--autoplay --dt 0.0333";
constexpr double kFrame = 0.0333;

const SimRun& WholeGame() {
    static const SimRun run = [] {
        // Each test program that plays the game has a folder of its own: they run side by side.
        SimDataFolder data("whole-game-" + std::to_string(::getpid()));
        return RunSim(kGame + " --seconds 320 --data-dir " + data.path.string());
    }();
    return run;
}

TEST(WholeGame, TheBuiltInPlayerWinsEveryLevelInBuildOrderThenPlaysLevelsDrawnAtRandom) {
    const SimRun& run = WholeGame();
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_EQ(Errors(run), std::vector<std::string>{}) << "no warning or error on the way";

    // First scene, then level k started, won and left for the next scene, k = 1 .. 10.
    const std::vector<Event> events = Events(run);
    std::vector<std::string> inOrder;
    for (const Event& e : events) {
        inOrder.push_back(e.what + " " + std::to_string(e.value));
    }
    std::vector<std::string> expected = {"scene 0"};
    for (int level = 1; level <= kLevels; ++level) {
        expected.push_back("scene " + std::to_string(level));
        expected.push_back("level_start " + std::to_string(level));
        expected.push_back("level_finish " + std::to_string(level));
    }
    ASSERT_GT(inOrder.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(inOrder.begin(), inOrder.begin() + expected.size()),
              expected);

    // After the last level: a level of the build list at random, each reported as level 11.
    std::vector<int> randomScenes;
    int randomWins = 0;
    for (std::size_t i = expected.size(); i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.what == "scene") {
            randomScenes.push_back(e.value);
            EXPECT_GE(e.value, 1);
            EXPECT_LE(e.value, kLevels);
        } else {
            EXPECT_EQ(e.value, kLevels + 1) << e.what;
            EXPECT_NE(e.what, "level_restart") << "the built-in player wins the random levels too";
            randomWins += e.what == "level_finish" ? 1 : 0;
        }
    }
    ASSERT_GE(randomWins, 1);
    ASSERT_GE(randomScenes.size(), 2u);
    EXPECT_NE(randomScenes, std::vector<int>(randomScenes.size(), kLevels))
        << "the levels after the last come at random, not the last again and again";

    const int wins = kLevels + randomWins;
    const nlohmann::json prefs = run.GetSummary()["prefs"];
    EXPECT_EQ(prefs.value("PlayerMoney", 0), 20 * wins) << "20 for every win";
    EXPECT_EQ(prefs.value("TotalFinishedScenes", 0), 1 + wins) << "one more for every win";
    EXPECT_EQ(prefs.value("CurrentScene", 0), kLevels + 1) << "past the build list for good";
    EXPECT_EQ(prefs.value("FirstLevelOne", 0), 1);
}

// The game time of each success view's opening, where the win is paid.
std::vector<double> WinsAt(const SimRun& run) {
    std::vector<double> wins;
    for (const auto& l : run.Of("signal")) {
        if (l["type"] == "FinishSignal" && l["fields"].value("IsWin", false)) {
            wins.push_back(l["t"].get<double>());
        }
    }
    return wins;
}

// The stored preferences of the same game stopped just before, or just after, the frame that
// ended at game time `t`.
nlohmann::json PrefsBefore(double t) {
    return RunSim(kGame + " --seconds " + Seconds(t - 1.5 * kFrame)).GetSummary()["prefs"];
}
nlohmann::json PrefsAfter(double t) {
    return RunSim(kGame + " --seconds " + Seconds(t - 0.25 * kFrame)).GetSummary()["prefs"];
}

TEST(WholeGame, EachWinPaysTwentyAndEachNextLevelPressCountsOne) {
    // The first three levels, each stopped just before and just after the success view opens and
    // just before and after its next-level button is pressed.
    const SimRun& run = WholeGame();
    const std::vector<double> wins = WinsAt(run);
    std::vector<Event> presses;
    for (const Event& e : Events(run)) {
        if (e.what == "level_finish") {
            presses.push_back(e);
        }
    }
    ASSERT_GE(wins.size(), 3u);
    ASSERT_GE(presses.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(PrefsBefore(wins[k]).value("PlayerMoney", 0), 20 * k) << "level " << k + 1;
        EXPECT_EQ(PrefsAfter(wins[k]).value("PlayerMoney", 0), 20 * (k + 1)) << "level " << k + 1;
        // The level shown to the player: 1 before the first level is done.
        EXPECT_EQ(PrefsBefore(presses[k].t).value("TotalFinishedScenes", 1), k + 1)
            << "level " << k + 1;
        EXPECT_EQ(PrefsAfter(presses[k].t).value("TotalFinishedScenes", 1), k + 2)
            << "level " << k + 1;
    }
}

TEST(WholeGame, TheLessonIsStoredWithTheFirstLaunchOfTheFirstLevel) {
    const double launch = FirstSignalAt(WholeGame(), "OnFire");
    ASSERT_GT(launch, 0.0);
    EXPECT_FALSE(PrefsBefore(launch).contains("FirstLevelOne"));
    EXPECT_EQ(PrefsAfter(launch).value("FirstLevelOne", 0), 1);
}

// The report's row of `level`, split into words; empty when there is none.
std::vector<std::string> ReportRow(const std::string& report, int level) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;) {
            row.push_back(w);
        }
        if (!row.empty() && row[0] == std::to_string(level)) {
            return row;
        }
    }
    return {};
}

TEST(LevelReport, TheQuickPlayerWinsALevelThatASlowPlayerLosesToTheBots) {
    for (int level : {3, kLevels}) {
        SimRun run = RunSim("--level-report --scene " + std::to_string(level));
        ASSERT_EQ(run.exitCode, 0) << run.text;
        const std::vector<std::string> row = ReportRow(run.text, level);
        ASSERT_GE(row.size(), 15u) << run.text;
        EXPECT_EQ(row[1], "Level" + std::to_string(level));
        EXPECT_EQ(row[7], "won") << run.text;
        EXPECT_EQ(row[13], "lost") << run.text;
        EXPECT_NE(run.text.find("Every level can be won."), std::string::npos);
    }
}

TEST(LevelReport, TheQuickPlayerWinsEveryLevelAtEveryFrameDuration) {
    // From a fast display's frames to the longest the simulator runs (the engine runs at most a
    // third of a second a frame): long frames make every drag and every pause longer, while the
    // bots rebuild as fast as ever.
    for (const char* dt : {"0.005", "0.05", "0.25", "0.3333"}) {
        SCOPED_TRACE(dt);
        SimRun run = RunSim(std::string("--level-report --dt ") + dt);
        EXPECT_EQ(run.exitCode, 0) << run.text;
        for (int level = 1; level <= kLevels; ++level) {
            const std::vector<std::string> row = ReportRow(run.text, level);
            ASSERT_GE(row.size(), 8u) << run.text;
            EXPECT_EQ(row[7], "won") << "level " << level << ":\n" << run.text;
        }
    }
}

TEST(LevelReport, ALevelThatCannotBeWonFailsTheReport) {
    // The project's assets with the second level's pieces made too strong to break.
    SimDataFolder copy("unwinnable");
    const std::filesystem::path assets = copy.path / "assets";
    std::filesystem::copy(WALLSMASH_SOURCE_DIR "/assets", assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path level = assets / "scenes" / "Level2.json";
    std::stringstream text;
    text << std::ifstream(level).rdbuf();
    std::ofstream(level) << std::regex_replace(text.str(), std::regex(R"("totalHl": [0-9.]+)"),
                                               R"("totalHl": 1000000)");

    SimRun run = RunSim("--level-report --scene 2 --dt 0.1 --assets " + assets.string());
    EXPECT_EQ(run.exitCode, 1) << run.text;
    const std::vector<std::string> row = ReportRow(run.text, 2);
    ASSERT_GE(row.size(), 8u) << run.text;
    EXPECT_EQ(row[7], "not") << "neither won nor lost in the time allowed: " << run.text;
    EXPECT_NE(run.text.find("Some level cannot be won."), std::string::npos);
}

}  // namespace

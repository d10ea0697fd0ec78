// What the simulator does with the files it is given when they are not what they should be: the
// data, the input script and the preference file.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SimRun.h"

namespace fs = std::filesystem;

namespace {

// Hands the simulator broken, oversized, misplaced or linked files and checks how it reports them
// and whether it still runs. Each test builds its own SimDataFolder, which is deleted again when
// the test ends, and starts the program with RunSim. Problems that stop the run are looked for in
// the exit code and on standard error. Problems that the run survives are looked for as log lines
// on standard output, which Said searches by exact level and partial text. Several tests then look
// at the folder again to see what was kept, moved or left untouched.
bool Said(const SimRun& run, const std::string& level, const std::string& text) {
    for (const auto& line : run.Of("log")) {
        if (line["level"] == level &&
            line["text"].get<std::string>().find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(SimulatorInputs, EveryProblemOfTheDataIsPrintedOnALineOfItsOwn) {
    SimDataFolder assets("problems");
    fs::create_directories(assets.path / "scenes");
    fs::create_directories(assets.path / "templates");
    std::ofstream(assets.path / "build.json") << R"({"scenes": ["Bad"]})";
    std::ofstream(assets.path / "scenes/Bad.json")
        << R"({"objects": [{"id": "a", "template": "Broken"}, {"id": "b", "layer": "Nowhere"}]})";
    std::ofstream(assets.path / "templates/Broken.json")
        << R"({"id": "root", "components": [{"type": "Camera", "farClipPlane": true}]})";
    const SimRun run = RunSim("--frames 1 --assets " + assets.path.string());
    EXPECT_EQ(run.exitCode, 2);
    // Comparing the whole text fixes the number and order of the lines as well as their words. The
    // one bad field in the template gives two of the three: one where the scene uses the template,
    // one at the field itself.
    EXPECT_EQ(run.errors,
              "wallsmash-sim: scenes/Bad.json: object \"a\", field \"template\": the template "
              "\"Broken\" has problems\n"
              "wallsmash-sim: scenes/Bad.json: object \"b\", field \"layer\": no layer is named "
              "\"Nowhere\"\n"
              "wallsmash-sim: templates/Broken.json: object \"root\", field "
              "\"Camera.farClipPlane\": expected a number, found true\n");
}

TEST(SimulatorInputs, FilesThatAreNotSmallRegularFilesStopTheRunWithTwo) {
    SimDataFolder data("inputs");
    ASSERT_EQ(::mkfifo((data.path / "pipe.jsonl").c_str(), 0600), 0);
    // Creates the file empty, because resize_file needs one that exists.
    std::ofstream(data.path / "big.jsonl") << "";
    // 4 << 20 is 4,194,304 bytes, so this file is a single byte over the limit.
    fs::resize_file(data.path / "big.jsonl", (std::size_t{4} << 20) + 1);
    struct Case {
        std::string arguments;
        std::string said;
    };
    const Case cases[] = {
        // Read as a script, /dev/zero would grow without end and a pipe would wait for ever.
        {"--input /dev/zero", "/dev/zero: not a regular file (a device)"},
        {"--input " + (data.path / "pipe.jsonl").string(), "pipe.jsonl: not a regular file"},
        {"--input " + data.path.string(), ": not a regular file (a folder)"},
        {"--input " + (data.path / "big.jsonl").string(), "big.jsonl: larger than 4 MB"},
        {"--input " + (data.path / "none.jsonl").string(), "none.jsonl: no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const SimRun run = RunSim("--frames 1 " + c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.errors.find(c.said), std::string::npos) << run.errors;
        // The refusal comes before any JSON line is printed, not partway through a run.
        EXPECT_TRUE(run.text.empty());
    }
}

TEST(SimulatorInputs, AnUnreadableDataFileStopsTheRunWithTwo) {
    SimDataFolder assets("unreadable");
    // Makes a folder with the scene file's name, so the path exists but can't be read as a file.
    fs::create_directories(assets.path / "scenes/Start.json");
    std::ofstream(assets.path / "build.json") << R"({"scenes": ["Start"]})";
    const SimRun run = RunSim("--frames 1 --assets " + assets.path.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "wallsmash-sim: scenes/Start.json: not a regular file (a folder)\n");
}

TEST(SimulatorInputs, APreferenceFileItCannotReadIsSaidOnTheOutputWhateverTheRunDoes) {
    SimDataFolder data("badprefs");
    // This is well-formed JSON, but the number is beyond the signed 64-bit maximum of
    // 9223372036854775807, so the value is at fault and not the syntax.
    std::ofstream(data.path / "prefs.json") << R"({"PlayerMoney": 18446744071562067968})";
    // Even with no frames to play, the run prints its log lines and a summary.
    const SimRun run = RunSim("--frames 0 --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Said(run, "error", "prefs.json could not be read; it was kept as"));
    EXPECT_TRUE(fs::exists(data.path / "prefs.json.unreadable"));
    EXPECT_TRUE(run.GetSummary()["prefs"].empty());
}

TEST(SimulatorInputs, APreferenceFileThatIsNotAFileStopsTheRunWithTwoAndIsLeftAlone) {
    SimDataFolder data("folderprefs");
    fs::create_directories(data.path / "prefs.json");
    const SimRun run = RunSim("--frames 1 --data-dir " + data.path.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("prefs.json cannot be used: it is not a regular file (a folder)"),
              std::string::npos)
        << run.errors;
    // The same problem is reported twice, on standard error and as a log line, so a reader of
    // either stream sees it.
    EXPECT_TRUE(Said(run, "error", "prefs.json cannot be used"));
    EXPECT_TRUE(fs::is_directory(data.path / "prefs.json"));
    // GetSummary gives a null value when no summary line was printed.
    EXPECT_TRUE(run.GetSummary().is_null()) << "no run";
}

TEST(SimulatorInputs, TheSummaryListsEveryPreferenceInKeyOrder) {
    SimDataFolder data("manyprefs");
    {
        // The inner block closes the stream, so the file is complete before the simulator reads
        // it.
        std::ofstream out(data.path / "prefs.json");
        out << "{";
        for (int i = 0; i < 40000; ++i) {
            // Keys are written in falling order, from Key40000 with 0 down to Key1 with 39999, so
            // copying the file's order into the summary would fail the checks below.
            out << (i == 0 ? "" : ", ") << "\"Key" << 40000 - i << "\": " << i;
        }
        out << "}";
    }
    const SimRun run = RunSim("--frames 0 --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json summary = run.GetSummary();
    const nlohmann::json& prefs = summary["prefs"];
    ASSERT_EQ(prefs.size(), 40000u);
    EXPECT_EQ(prefs["Key1"], 39999);
    EXPECT_EQ(prefs["Key40000"], 0);
    // The order is checked in the raw text because the parsed object sorts its keys itself and
    // would hide a wrong order. Keys compare as text, so Key10 comes between Key1 and Key2. The
    // closing quote in the pattern keeps Key1 from matching Key10.
    const std::size_t first = run.text.find("\"Key1\":");
    EXPECT_LT(first, run.text.find("\"Key10\":"));
    EXPECT_LT(run.text.find("\"Key10\":"), run.text.find("\"Key2\":"));
}

TEST(SimulatorInputs, LinksWhereItsEventLogsShouldBeAreRefusedWithAnErrorLineAndPlayGoesOn) {
    SimDataFolder data("linkedlogs");
    std::ofstream(data.path / "victim.txt") << "mine\n";
    // One link leads to an existing file and the other to a name that doesn't exist, since writing
    // through them would do different harm: changing the first target, creating the second.
    fs::create_symlink(data.path / "victim.txt", data.path / "analytics-events.jsonl");
    fs::create_symlink(data.path / "made.txt", data.path / "attribution-events.jsonl");
    const SimRun run = RunSim("--seconds 5 --autoplay --data-dir " + data.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const char* log : {"analytics-events.jsonl", "attribution-events.jsonl"}) {
        SCOPED_TRACE(log);
        EXPECT_TRUE(Said(run, "error", (data.path / log).string() + ": a symbolic link"));
        // The link itself must survive too, neither deleted nor replaced by a regular log file.
        EXPECT_TRUE(fs::is_symlink(data.path / log));
    }
    EXPECT_FALSE(run.Of("sdk").empty()) << "the calls are made all the same";
    // Five seconds at 60 frames a second are about 300 frames, so 250 leaves some slack and still
    // shows that the run didn't stop at the refusal.
    EXPECT_GT(run.GetSummary()["frames"].get<int>(), 250) << "the run plays on";
    std::ifstream in(data.path / "victim.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "mine\n");
    EXPECT_FALSE(fs::exists(data.path / "made.txt")) << "a dangling link makes no file";
}

// Unlike the event logs, the recording was asked for on the command line, so a refusal here ends
// the run instead of being logged.
TEST(SimulatorInputs, ALinkWhereTheRecordedScriptShouldGoStopsTheRunWithTwo) {
    SimDataFolder data("linkedrecord");
    std::ofstream(data.path / "victim.txt") << "mine\n";
    fs::create_symlink(data.path / "victim.txt", data.path / "script.jsonl");
    fs::create_symlink(data.path / "made.jsonl", data.path / "dangling.jsonl");
    for (const char* name : {"script.jsonl", "dangling.jsonl"}) {
        SCOPED_TRACE(name);
        const SimRun run = RunSim("--frames 5 --autoplay --record " + (data.path / name).string());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.errors, "wallsmash-sim: cannot write the input script " +
                                  (data.path / name).string() + ": a symbolic link\n");
    }
    std::ifstream in(data.path / "victim.txt");
    // The empty braces make a default iterator, which marks the end of the stream, so the whole
    // file is compared.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "mine\n");
    EXPECT_FALSE(fs::exists(data.path / "made.jsonl"));
}

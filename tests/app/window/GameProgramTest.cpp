// The windowed game's command line and the files it is given, run as a user would; most cases
// stop before the game plays, many before a window opens (the others draw offscreen).

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The exit code stays -1 when the pipe cannot be opened or the command does not end by a normal
// exit, so a test that expects 0 or 2 fails in both cases.
struct GameRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the game through the shell and waits for it to end. The arguments are pasted in unquoted:
// the shell splits them at spaces, so a path passed here must hold no space or other character the
// shell acts on.
GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
    GameRun run;
    // Assignments in front of the program's name reach that one command and leave the test's own
    // environment alone. With "SDL_AUDIODRIVER=dummy" the line reads "SDL_AUDIODRIVER=dummy
    // SDL_VIDEODRIVER=offscreen <game> ... 2>&1". The redirection is needed because popen reads
    // standard output alone, while the tests also look for error messages.
    const std::string command = environment + " SDL_VIDEODRIVER=offscreen " +
                                std::string(WALLSMASH_GAME_EXE) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    // Each call brings at most 511 characters, so a longer line arrives in pieces that the
    // appending joins again. Reading to the end before closing also keeps the game from blocking
    // on a full pipe.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not the exit code itself, so the code has to be taken out of it,
    // and only after a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(WindowedGame, BadArgumentsExitWithTwoAndSayWhatIsWrong) {
    struct Case {
        std::string arguments;
        std::string said;
    };
    // Each text is looked for anywhere in the output, so a case may give just the start of a
    // message. "--window 20000x960" has the right form and is refused for its size;
    // "--screenshot-at 2" has its time but lacks the file that must follow. "--sample" may stand
    // without a value, as later tests use it, so "tree" is refused as a wrong value.
    const Case cases[] = {
        {"--frames many", "--frames wants a positive number, not 'many'"},
        {"--colour", "unknown option '--colour'"},
        {"--assets", "--assets needs a value"},
        {"--window 5", "--window wants WIDTHxHEIGHT"},
        {"--dt 0", "--dt wants a frame duration from 0.0001 to 1/3 s, not '0'"},
        {"--dt fast", "--dt wants a frame duration"},
        // The engine runs no frame longer than 1/3 s: a longer one would not be what was asked.
        {"--dt 1", "--dt wants a frame duration from 0.0001 to 1/3 s, not '1'"},
        {"--window 20000x960", "--window wants WIDTHxHEIGHT"},
        {"--sample tree", "--sample wants wall or bots, not 'tree'"},
        {"--screenshot-at soon shot.png", "--screenshot-at wants seconds of game time, not 'soon'"},
        {"--screenshot-at -1 shot.png", "--screenshot-at wants seconds of game time"},
        {"--screenshot-at 2", "--screenshot-at needs a value"},
        {"--screenshot-at 2 /nonexistent/wallsmash/shot.png", "does not exist"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

TEST(WindowedGame, AScreenshotIntoAMissingFolderIsRefusedBeforeTheRunAndMakesNoFolder) {
    // The name is fixed, so a folder left by an earlier run is removed first; otherwise the
    // screenshot's parent might exist and the final check would prove nothing.
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "wallsmash-game-test-missing";
    std::filesystem::remove_all(missing);
    // Two levels are absent here, the folder and "shots" inside it. Creating either for the
    // picture would bring the outer one into being, which the check below would catch.
    const GameRun run =
        RunGame("--sample --frames 1 --screenshot " + (missing / "shots/last.png").string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("does not exist"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::remove_all(missing);
}

namespace {

// A folder of the test's own.
struct Folder {
    std::filesystem::path path;
    Folder() {
        // The process id and the test's name keep programs and tests that run side by side apart.
        // There is a current test only while one runs, so a Folder must be made inside a test's
        // body, never as a global.
        path = std::filesystem::temp_directory_path() /
               ("wallsmash-game-test-" + std::to_string(static_cast<long>(::getpid())) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    // Takes everything the game wrote there too, even when an assertion has ended the test early.
    ~Folder() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(WindowedGame, AnInputScriptThatCannotBeReadStopsTheGameWithTwo) {
    Folder folder;
    // Stops the test at once on failure: without the pipe its case would be answered with "no such
    // file" and fail for a misleading reason.
    ASSERT_EQ(::mkfifo((folder.path / "pipe.jsonl").c_str(), 0600), 0);
    struct Case {
        std::string script;
        std::string said;
    };
    const Case cases[] = {
        // Read as a script, /dev/zero would grow without end and a pipe would wait for ever.
        {"/dev/zero", "wallsmash: /dev/zero: not a regular file (a device)"},
        {(folder.path / "pipe.jsonl").string(), "pipe.jsonl: not a regular file (a named pipe)"},
        {folder.path.string(), ": not a regular file (a folder)"},
        {(folder.path / "none.jsonl").string(), "none.jsonl: no such file"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame("--sample --frames 1 --input " + c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

TEST(WindowedGame, AScriptWithBadLinesNamesTheFileOnceAndPlaysTheRest) {
    Folder folder;
    // The unnamed stream closes at the end of this statement, so the line is on disk before the
    // game starts. It is valid JSON with an unknown type, so the complaint is about its meaning
    // and not its syntax.
    std::ofstream(folder.path / "taps.jsonl") << "{\"t\": 0, \"type\": \"jump\"}\n";
    const GameRun run = RunGame("--sample --frames 1 --data-dir " + folder.path.string() +
                                " --input " + (folder.path / "taps.jsonl").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string said =
        "wallsmash: " + (folder.path / "taps.jsonl").string() + ": line 1: unknown \"type\"";
    EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
}

TEST(WindowedGame, APreferenceFileThatIsNotAFileStopsTheGameWithTwo) {
    Folder data;
    // A folder stands where the preference file belongs. Unlike a file with its permissions taken
    // away, it cannot be read as a file even when the tests run as root.
    std::filesystem::create_directories(data.path / "prefs.json");
    const GameRun run = RunGame("--sample --frames 1 --data-dir " + data.path.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("prefs.json cannot be used: it is not a regular file (a folder)"),
              std::string::npos)
        << run.output;
}

TEST(WindowedGame, APreferenceFileItCannotReadIsKeptAsideAndSaidAndTheGamePlaysOn) {
    Folder data;
    // The JSON is well formed, but the number is above 9223372036854775807, the largest signed
    // 64-bit value. The file is therefore refused for what it holds, not for how it is written.
    std::ofstream(data.path / "prefs.json") << R"({"PlayerMoney": 18446744071562067968})";
    const GameRun run = RunGame("--sample --frames 1 --data-dir " + data.path.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("prefs.json could not be read; it was kept as"), std::string::npos)
        << run.output;
    std::ifstream aside(data.path / "prefs.json.unreadable");
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    // The copy must match character for character, so nothing the player had stored is lost or
    // rewritten.
    EXPECT_EQ(kept, R"({"PlayerMoney": 18446744071562067968})");
}

TEST(WindowedGame, ADataFileThatCannotBeReadOrBadDataStopsTheGameWithTwo) {
    Folder assets;
    const std::string data = " --data-dir " + (assets.path / "data").string();
    // This makes "scenes" as well as a folder named like the scene file. The second half of the
    // test needs "scenes" to stay.
    std::filesystem::create_directories(assets.path / "scenes/Start.json");
    std::ofstream(assets.path / "build.json") << R"({"scenes": ["Start"]})";
    GameRun run = RunGame("--frames 1 --assets " + assets.path.string() + data);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("wallsmash: scenes/Start.json: not a regular file (a folder)"),
              std::string::npos)
        << run.output;

    // The folder is empty, so a plain remove is enough. A real file then takes its name, and the
    // same build list now leads to a scene that can be read but names an unknown layer.
    std::filesystem::remove(assets.path / "scenes/Start.json");
    std::ofstream(assets.path / "scenes/Start.json") << R"({"objects": [{"layer": "Nowhere"}]})";
    run = RunGame("--frames 1 --assets " + assets.path.string() + data);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("no layer is named \"Nowhere\""), std::string::npos) << run.output;
}

TEST(WindowedGame, SoundStartsWithTheWindowAndWithoutAnAudioDeviceTheGamePlaysOnSilently) {
    struct Case {
        const char* driver;
        bool heard;
    };
    // SDL's "dummy" driver accepts sound and discards it, so it stands for a working device; the
    // other name matches no driver, so opening the sound fails.
    for (const Case c : {Case{"dummy", true}, Case{"nosuchdriver", false}}) {
        SCOPED_TRACE(c.driver);
        Folder data;
        const GameRun run = RunGame("--frames 30 --data-dir " + data.path.string(),
                                    std::string("SDL_AUDIODRIVER=") + c.driver);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::string line = "[info] playing without sound: ";
        const std::size_t first = run.output.find(line);
        // Sound counts as working when the line is absent: "dummy" must not print it,
        // "nosuchdriver" must.
        EXPECT_EQ(first == std::string::npos, c.heard) << run.output;
        if (first != std::string::npos) {
            // Searching from one character past the first match skips that match, so a hit means a
            // second line. The 30 frames give a message repeated on every frame time to show.
            EXPECT_EQ(run.output.find(line, first + 1), std::string::npos) << "one line only";
        }
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    }
}

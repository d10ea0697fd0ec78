// The windowed game's command line, run as a user would; every case here stops before a window
// opens.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

GameRun RunGame(const std::string& arguments) {
    GameRun run;
    const std::string command =
        "SDL_VIDEODRIVER=offscreen " + std::string(WALLSMASH_GAME_EXE) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(WindowedGame, BadArgumentsExitWithTwoAndSayWhatIsWrong) {
    struct Case {
        std::string arguments;
        std::string said;
    };
    const Case cases[] = {
        {"--frames many", "--frames wants a positive number, not 'many'"},
        {"--colour", "unknown option '--colour'"},
        {"--assets", "--assets needs a value"},
        {"--window 5", "--window wants WIDTHxHEIGHT"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

TEST(WindowedGame, AScreenshotIntoAMissingFolderIsRefusedBeforeTheRunAndMakesNoFolder) {
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "wallsmash-game-test-missing";
    std::filesystem::remove_all(missing);
    const GameRun run =
        RunGame("--sample --frames 1 --screenshot " + (missing / "shots/last.png").string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("does not exist"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::remove_all(missing);
}

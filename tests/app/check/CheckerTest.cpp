/*
 * Runs the built level checker as a process of its own and compares its exit code and printed text
 * with what is expected. Check does the running for each test. The tests tell three exit codes
 * apart: 0 for a sound folder, 1 for problems found in it, 2 for bad arguments or a file that
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct CheckerRun {
    int exitCode = -1;
    std::string out;
};

// Runs the level checker with these arguments, keeping what it prints on its standard output (and
// its error output too when asked).
CheckerRun Check(const std::string& arguments, bool withErrors = false) {
    CheckerRun run;
    // The shell splits the arguments at spaces, which lets one string carry an option and its
    // value; a path passed here must therefore have no spaces.
    const std::string command = std::string(WALLSMASH_CHECK_EXE) + " " + arguments +
                                (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    // Reads to the end before closing, so the checker can finish writing; a line longer than the
    // buffer comes in pieces that are joined again.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.out += buffer;
    }
    const int status = pclose(pipe);
    // A checker ended by a signal gives -1, which no normal exit can give.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kFixtures = WALLSMASH_TEST_DIR "/fixtures/";

TEST(LevelChecker, PassesASoundAssetsFolder) {
    CheckerRun run = Check("--assets " + kFixtures + "check-good");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, "ok: 1 scene(s) in " + kFixtures + "check-good\n");
}

TEST(LevelChecker, PrintsEachProblemOnALineAndFails) {
    CheckerRun run = Check("--assets " + kFixtures + "check-bad");
    EXPECT_EQ(run.exitCode, 1);
    // The whole output is compared, so the order counts too: both problems of the first scene,
    // then the scene that does not exist.
    EXPECT_EQ(run.out,
              "scenes/Start.json: object \"camera\", field \"Camera.fieldOfView\": expected a "
              "number, found \"wide\"\n"
              "scenes/Start.json: object \"play\", field \"Button.onClick\": no object with the "
              "id or path \"nobody\" in this file\n"
              "scenes/Gone.json: no such file\n");
}

TEST(LevelChecker, RefusesBadArgumentsSayingWhatIsWrong) {
    struct Case {
        const char* arguments;
        const char* said;
    };
    const Case cases[] = {{"--colour", "wallsmash-check: unknown option '--colour' (see --help)"},
                          {"stray", "unexpected argument 'stray'"},
                          {"--assets", "--assets needs a value"}};
    for (const Case& c : cases) {
        // The error output is merged in, because the quoted messages are looked for in the same
        // text.
        CheckerRun run = Check(c.arguments, true);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
    }
}

TEST(LevelChecker, ADataFileThatCannotBeReadIsNamedAndFailsWithTwo) {
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() /
        ("wallsmash-check-unreadable-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "build.json") << R"({"scenes": ["Pipe", "Plain"]})";
    // Opening a pipe to read normally waits for a writer, so a checker that simply opened this
    // file would hang.
    ASSERT_EQ(::mkfifo((assets / "scenes/Pipe.json").c_str(), 0600), 0);
    std::ofstream(assets / "scenes/Plain.json") << R"({"objects": [{"layer": "Nowhere"}]})";
    const CheckerRun run = Check("--assets " + assets.string());
    // The second scene has an ordinary problem, which is still printed, but the unreadable file
    // decides the code: 2 and not 1.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out,
              "scenes/Pipe.json: not a regular file (a named pipe)\n"
              "scenes/Plain.json: object \"Object\", field \"layer\": no layer is named "
              "\"Nowhere\"\n");
    std::filesystem::remove_all(assets);
}

}  // namespace

// The mixdown tool run as a user would: simulator lines in, a WAV file out, and the program's
// exit codes for what it refuses.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Feeds simulator lines to the mixdown tool through a shell and checks its exit code, its printed
// text and the WAV file it leaves. Mix writes the lines to a temporary file, redirects that file
// into the tool and gathers both output streams into a MixRun. OutFile names the WAV after the
// running test, so the two tests don't share one. The first test reads the samples back from the
// raw bytes, and the second runs a table of refusals plus the help text.
struct MixRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the tool with `input` on its standard input.
MixRun Mix(const std::string& arguments, const std::string& input) {
    const fs::path in =
        fs::temp_directory_path() /
        ("wallsmash-mixdown-in-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it for reading.
    std::ofstream(in) << input;
    MixRun run;
    const std::string command =
        std::string(WALLSMASH_MIXDOWN_EXE) + " " + arguments + " < " + in.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe != nullptr) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            run.output += buffer;
        }
        const int status = ::pclose(pipe);
        // pclose returns a wait status, not an exit code. -1 stands for an end without a normal
        // exit and matches none of the codes the tests expect.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::remove(in);
    return run;
}

fs::path OutFile() {
    return fs::temp_directory_path() /
           ("wallsmash-mixdown-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");
}

}  // namespace

TEST(Mixdown, MixesTheSoundLinesIntoAWavFileThatRunsOnPastTheLastOne) {
    const fs::path out = OutFile();
    const MixRun run =
        Mix("--out " + out.string(),
            "{\"t\":0.0,\"frame\":0,\"kind\":\"scene\",\"index\":0}\n"
            "{\"t\":0.25,\"frame\":15,\"kind\":\"sound\",\"name\":\"Tap\",\"volume\":0.7,"
            "\"pitch\":1.0,\"loop\":false}\n"
            "{\"t\":0.5,\"frame\":30,\"kind\":\"sound\",\"name\":\"Blast3\",\"volume\":1.0,"
            "\"pitch\":0.9,\"loop\":false}\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("mixed 2 sounds into 2.5 s"), std::string::npos) << run.output;
    std::ifstream file(out, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    fs::remove(out);
    // 2.5 s of 44,100 stereo 16-bit frames after the 44-byte header.
    ASSERT_EQ(bytes.size(), 44u + 110250u * 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    auto sampleAt = [&](double seconds) {
        // Truncating to a whole frame before multiplying by 4 keeps the offset on a frame
        // boundary, at its first channel. For 0.1 s that is frame 4410, so byte 44 + 17640 =
        // 17684.
        const std::size_t at = 44 + static_cast<std::size_t>(seconds * 44100.0) * 4;
        // Samples are little-endian. The casts to unsigned char stop a low byte of 0x80 or more
        // from sign-extending over the high byte.
        return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                         (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    EXPECT_EQ(sampleAt(0.1), 0) << "silence before the first sound";
    bool heard = false;
    // One sample of a playing sound can be zero, so a tenth of a second is scanned in 1 ms steps
    // until a nonzero one turns up.
    for (double t = 0.5; t < 0.6 && !heard; t += 0.001) {
        heard = sampleAt(t) != 0;
    }
    EXPECT_TRUE(heard) << "the blast sounds where it started";
}

TEST(Mixdown, RefusesWhatItCannotUseWithTheGamesExitCodes) {
    const std::string sound =
        "{\"t\":0.1,\"kind\":\"sound\",\"name\":\"Tap\",\"volume\":1,\"pitch\":1,\"loop\":false}\n";
    struct Case {
        std::string arguments;
        std::string input;
        int exitCode;
        std::string said;
    };
    const std::string out = OutFile().string();
    // Unusable arguments or input lines give 2, while an output path that can't be written gives
    // 1. The bad second line follows a good one, so a usable sound before it must not lead to a
    // file.
    const Case cases[] = {
        {"--help", "", 0, "Exit codes"},
        {"", sound, 2, "--out FILE is required"},
        {"--out " + out + " --loud", sound, 2, "--loud"},
        {"--out " + out, "not json\n", 2, "line 1 is not a JSON object"},
        {"--out " + out, sound + "{\"t\":-1,\"kind\":\"sound\"}\n", 2, "line 2: t is not a time"},
        {"--out " + out + " --sounds /nonexistent-sounds", sound, 2, "/nonexistent-sounds"},
        {"--out /nonexistent-folder/run.wav", sound, 1, "/nonexistent-folder/run.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments + " | " + c.input);
        const MixRun run = Mix(c.arguments, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(out)) << "nothing is written when the tool refuses";
    }
}

/*
 * Checks that SdkEventLog writes each call as one JSON line and also keeps it in memory, and that
 * the two may differ when the file fails. The fixture opens a fresh folder for the services before
 * each test and closes it before deleting the folder. The tests then append calls, damage or block
 * the file in between, and compare ReadFile, the raw text and GetCalls. A failed write must cost
 * neither the lines already in the file nor the call in memory.
 */
#include "engine/platform/SdkEventLog.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"

namespace fs = std::filesystem;

namespace {

class SdkEventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("wallsmash-eventlog-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        // The log member was built before this runs, so it can learn its folder only later,
        // through the services. The folder must exist from here on, as one test puts files into it
        // before its first append.
        Engine::SdkEventLog::Open(services, folder);
        Engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Engine::SdkEventLog::Close(services);
        fs::remove_all(folder);
    }
    [[nodiscard]] std::string Text() const {
        std::ifstream in(folder / "events.jsonl", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    static Engine::SdkCall Call(const std::string& name) {
        return {"app_event", name, 1.0f, {{"level", 1}}};
    }

    fs::path folder;
    Engine::RuntimeServices services;
    // Built from services, so it must stay declared after it.
    Engine::SdkEventLog log{services, "analytics", "events.jsonl"};
};

// Files may grow only this far while it lives: a write past the limit falls short, as on a
// full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_old);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
        // ignored, the write merely fails and the log gets to handle the error.
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _old;
        // Only the soft limit is lowered. Lowering the hard one could not be undone by an ordinary
        // user.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        // Put back after the limit, so that the signal is never fatal while the low limit still
        // holds.
        std::signal(SIGXFSZ, _oldHandler);
    }
    // A copy would restore the limit and the handler a second time, at the wrong moment.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _old{};
    void (*_oldHandler)(int) = nullptr;
};

}  // namespace

TEST_F(SdkEventLogTest, ALineIsWrittenWholeOrNotAtAll) {
    log.Append(Call("first"));
    const std::string before = Text();
    {
        Engine::LogCapture errors;
        // Leaves room for ten bytes of the next line, so the write can begin but not finish. With
        // 100 bytes in the file, it would stop at 110.
        FileSizeLimit full(before.size() + 10);
        log.Append(Call("cut_short"));
        EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "cannot write the SDK event log"));
    }
    EXPECT_EQ(Text(), before) << "no half line is left";
    log.Append(Call("after"));
    const auto lines = log.ReadFile();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "first");
    EXPECT_EQ(lines[1]["name"], "after");
    EXPECT_EQ(log.GetCalls().size(), 3u) << "the call is kept in memory all the same";
}

TEST_F(SdkEventLogTest, ALongRunKeepsEveryCallInTheFileAndOnlyTheLatestInMemory) {
    const std::size_t total = 5 * Engine::SdkEventLog::kKeptCalls + 3;
    std::size_t most = 0;
    for (std::size_t i = 0; i < total; ++i) {
        log.Append(Call("call_" + std::to_string(i)));
        // Capacity is what the vector really holds on to, and it is sampled after each append to
        // catch the peak, not just the final state.
        most = std::max(most, log.GetCalls().capacity());
    }
    const auto lines = log.ReadFile();
    ASSERT_EQ(lines.size(), total);
    EXPECT_EQ(lines.front()["name"], "call_0");
    const auto& kept = log.GetCalls();
    // More than kKeptCalls may be held, which lets the log drop old calls in batches and not one
    // at a time.
    ASSERT_GE(kept.size(), Engine::SdkEventLog::kKeptCalls);
    EXPECT_LE(most, 4 * Engine::SdkEventLog::kKeptCalls) << "memory does not grow with the run";
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // The kept calls must be the latest, without gaps and in order. With, say, 503 calls and
        // 150 kept, kept[0] is call_353 and the last is call_502.
        EXPECT_EQ(kept[k].name, "call_" + std::to_string(total - kept.size() + k));
    }
}

TEST_F(SdkEventLogTest, ABrokenLastLineIsSkippedByReadersAndCutOffByTheNextAppend) {
    log.Append(Call("whole"));
    // Imitates a run that ended in the middle of a write: a fragment with no newline after it.
    std::ofstream(folder / "events.jsonl", std::ios::app) << R"({"sdk":"analytics","fr)";
    auto lines = log.ReadFile();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "whole");

    log.Append(Call("next"));
    lines = log.ReadFile();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "next");
    EXPECT_FALSE(lines[1].is_discarded());
    // This is how the text would look if the next line's opening brace had been added straight
    // after the fragment.
    EXPECT_EQ(Text().find("\"fr{"), std::string::npos) << "nothing glued onto the broken line";
    EXPECT_EQ(Text().back(), '\n');
}

TEST_F(SdkEventLogTest, ALinkWhereTheLogShouldBeIsRefusedNotFollowedAndTheCallIsKept) {
    const fs::path victim = folder / "elsewhere.txt";
    std::ofstream(victim) << "mine\n";
    struct Case {
        const char* name;
        fs::path target;
    };
    const Case cases[] = {
        {"a link to a file", victim},
        {"a dangling link", folder / "missing.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself and not its target, so the victim file is still there after the
        // first round. If nothing is there, it does nothing.
        fs::remove(folder / "events.jsonl");
        fs::create_symlink(c.target, folder / "events.jsonl");
        // The log is shared by both cases, so the count is compared with its value before this
        // append.
        const std::size_t before = log.GetCalls().size();
        Engine::LogCapture errors;
        log.Append(Call("linked"));
        EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error,
                                    "cannot write the SDK event log " +
                                        (folder / "events.jsonl").string() + ": a symbolic link"));
        EXPECT_EQ(log.GetCalls().size(), before + 1) << "the call is kept in memory all the same";
        EXPECT_TRUE(fs::is_symlink(folder / "events.jsonl"));
    }
    std::ifstream in(victim);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "mine\n");
    // Opening a dangling link with permission to create would make the file it points to.
    EXPECT_FALSE(fs::exists(folder / "missing.txt")) << "a dangling link makes no file";
}

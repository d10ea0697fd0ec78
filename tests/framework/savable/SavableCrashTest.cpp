// A child process saves a store with many changes and is killed (SIGKILL) at random moments;
// after every kill the file must hold one whole write: the tables of an earlier write or of a
// later one, never a mixture, and never an empty store once a write had succeeded.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "SavableTestModel.h"
#include "SavableTestSupport.h"
#include "engine/core/Log.h"
#include "framework/savable/SavableAPI.h"
#include "framework/savable/SaveFileFormat.h"
#include "framework/savable/VarnelReadFileInterface.h"

using namespace Template::Scripts::Savable;
using namespace std::chrono_literals;

namespace {

constexpr int kKills = 200;
constexpr std::uint64_t kOpsPerChild = 4000;
// Kills come at a random moment within a window that adapts to the machine: it widens after a
// round in which the child wrote nothing new (slow sanitizer builds, slow disks) and narrows
// after one in which it did.
constexpr int kFirstWindowMicros = 8000;
constexpr int kLeastWindowMicros = 4000;
constexpr int kMostWindowMicros = 60000;

// The child: only plain store work, then _exit. Its store loads what the parent last verified,
// the state after operation `done`, and goes on from there.
[[noreturn]] void RunChild(const std::string& path, std::uint64_t done) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::alarm(30);
    {
        VarnelReadFileInterface disk;
        Engine::WorkerPool pool;  // the parent's pools are no use after fork: a fresh one
        SavableAPI store(SavableContext{path}, disk, SavableOptions{&pool, 1ms});
        for (std::uint64_t k = done + 1; k <= done + kOpsPerChild; ++k) {
            SavableTest::ApplyOp(store, k);
            if (k % 40 == 0) {
                std::this_thread::sleep_for(50us);  // keep the child busy through the kill window
            }
        }
        store.Dispose();
    }
    ::_exit(0);
}

}  // namespace

TEST(SavableCrash, AKilledSaverAlwaysLeavesOneWholeWrite) {
    Engine::Log::SetConsoleEnabled(false);
    SavableTest::TempDir dir;
    const std::string path = dir.File("crash.bin");
    const std::string temporary = VarnelReadFileInterface::TemporaryPath(path);
    VarnelReadFileInterface disk;
    SavableTest::Model model;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    int window = kFirstWindowMicros;
    SCOPED_TRACE("seed " + std::to_string(seed));

    bool writtenBefore = false;
    int finished = 0, killedMidWrite = 0, noFileYet = 0, progressed = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::uint64_t done = model.GetK();
        std::filesystem::remove(temporary);  // so that one left now is this child's
        std::cout.flush();
        std::cerr.flush();
        pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            RunChild(path, done);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, window)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the child failed on its own";
            ++finished;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status));
            ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the child died of another signal";
        }
        if (std::filesystem::exists(temporary)) {
            ++killedMidWrite;  // killed between creating the temporary file and the rename
        }

        if (!std::filesystem::exists(path)) {
            ASSERT_FALSE(writtenBefore) << "the file is gone after a successful write";
            ++noFileYet;
            window = std::min(kMostWindowMicros, window * 5 / 4);
            continue;
        }
        SavableTest::Bytes bytes = disk.ReadBytes(path);
        ASSERT_FALSE(bytes.empty()) << "an empty file";
        DataSource loaded = SaveFileFormat::Decode(bytes);
        ASSERT_EQ(SaveFileFormat::Encode(loaded), bytes) << "not one whole write";
        std::string why;
        ASSERT_TRUE(model.Match(loaded, why)) << why;
        if (writtenBefore) {
            ASSERT_NE(loaded, DataSource{}) << "an empty store after a successful write";
        }
        writtenBefore = writtenBefore || model.GetK() > 0;
        if (model.GetK() > done) {
            ++progressed;
            window = std::max(kLeastWindowMicros, window * 4 / 5);
        } else {
            window = std::min(kMostWindowMicros, window * 5 / 4);
        }
    }
    EXPECT_TRUE(writtenBefore);
    EXPECT_GE(model.GetK(), 1000u) << "hardly anything was saved";
    EXPECT_GE(progressed, kKills / 5) << "too few rounds saved anything new";
    std::cout << "[ crash    ] " << kKills << " kills, " << finished << " children finished, "
              << killedMidWrite << " killed inside a write, " << noFileYet
              << " before the first write, " << progressed << " with a newer file; " << model.GetK()
              << " operations saved; last window " << window << " us\n";
    RecordProperty("killed_mid_write", killedMidWrite);
    RecordProperty("operations_saved", std::to_string(model.GetK()));
}

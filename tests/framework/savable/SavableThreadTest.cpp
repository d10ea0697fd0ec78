/*
 * Checks when the autosave loop of SavableThread writes, by moving a container's change counter
 * and counting the writes that reach the file. The loop runs in three settings: on real worker
 * threads, on a pool that holds its job until told to run it, and on the main loop through
 * RunPending. Each test declares its pool before the thread object, and the fixture owns the file
 * and the container, so what the thread works with is destroyed after it. Tests that expect no
 * write sleep for several intervals or run further passes before they look.
 */
#include "framework/savable/SavableThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "SavableTestSupport.h"
#include "engine/core/Log.h"
#include "framework/savable/SaveFileFormat.h"

using namespace Template::Scripts::Savable;
using namespace std::chrono_literals;
using SavableTest::ManualPool;
using SavableTest::MemoryFile;

namespace {

const SavableContext kContext{"thread.bin"};

// A container whose counter the test moves by hand; its tables hold the counter as int id 0.
class FakeContainer final : public ISavableContainer {
public:
    std::uint64_t SavedTimes() const override { return counter.load(); }
    Template::Scripts::Savable::DataSource DataSource() const override {
        copies.fetch_add(1);
        // The qualified name is needed because the method DataSource hides the type of the same
        // name inside this class.
        Template::Scripts::Savable::DataSource d;
        d.CountInts = 1;
        d.IntIds = {0};
        // Read before the bump below, so with the counter at 1 the copy holds 1 while the counter
        // moves on to 2.
        d.Ints = {static_cast<std::int32_t>(counter.load())};
        // The exchange clears the flag as it reads it, so one copy causes one bump. Were the flag
        // left set, each write would make the next one necessary and the count would never settle.
        if (bumpOnCopy.exchange(false)) {
            counter.fetch_add(1);  // a change that lands while the write runs
        }
        return d;
    }

    // These are atomic because the test thread and the loop's worker both use them, and mutable
    // because the container is copied through const methods.
    mutable std::atomic<std::uint64_t> counter{0};
    mutable std::atomic<int> copies{0};
    mutable std::atomic<bool> bumpOnCopy{false};
};

// Uses at(0), so a file without an int entry throws and fails the test instead of reading out of
// bounds.
std::int32_t WrittenCounter(const MemoryFile& file) {
    return SaveFileFormat::Decode(file.Get(kContext.SourceFilePath)).Ints.at(0);
}

class SavableThreadTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsoleEnabled(false); }
    MemoryFile file;
    FakeContainer container;
};

}  // namespace

TEST_F(SavableThreadTest, ASecondStartWarnsAndStartsNothing) {
    ManualPool pool;
    SavableThread thread(kContext, file, container, pool);
    Engine::LogCapture log;
    thread.StartAutoSave();
    EXPECT_EQ(log.GetLines().size(), 0u);
    thread.StartAutoSave();
    EXPECT_EQ(pool.GetRunCalls(), 1);
    ASSERT_EQ(log.GetLines().size(), 1u);
    EXPECT_EQ(log.GetLines()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.GetLines()[0].text, "Thread is already started");
}

// The log capture begins after Dispose, so the warning it finds comes from the refused start.
TEST_F(SavableThreadTest, NoStartAfterDispose) {
    ManualPool pool;
    SavableThread thread(kContext, file, container, pool);
    thread.Dispose();
    Engine::LogCapture log;
    thread.StartAutoSave();
    EXPECT_EQ(pool.GetRunCalls(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "disposed"));
}

TEST_F(SavableThreadTest, ReadFileReadsTheContextsFile) {
    DataSource d;
    d.CountDouble = 1, d.DoubleIds = {4}, d.Doubles = {2.5};
    file.Put(kContext.SourceFilePath, SaveFileFormat::Encode(d));
    // A second file with empty tables: reading it by mistake would return something other than
    // `d`. The argument to ReadFile is empty too, so `d` can only come from the right file.
    file.Put("other.bin", SaveFileFormat::Encode(DataSource{}));
    Engine::WorkerPool pool;
    SavableThread thread(kContext, file, container, pool);
    EXPECT_EQ(thread.ReadFile(DataSource{}), d);
}

TEST_F(SavableThreadTest, WritesOnlyWhenTheCounterMoved) {
    Engine::WorkerPool pool;
    SavableThread thread(kContext, file, container, pool, 1ms);
    thread.StartAutoSave();
    // At an interval of 1 ms this leaves time for several passes, all of which see the counter at
    // 0 and must not write.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(file.WriteCount(), 0u);
    container.counter = 1;
    ASSERT_TRUE(file.WaitForWrites(1, 5s));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(file.WriteCount(), 1u);
    // A jump from 1 to 3 costs one write, not two: what counts is that the counter differs, not by
    // how much. Dispose then adds none, because 3 is already in the file.
    container.counter = 3;
    ASSERT_TRUE(file.WaitForWrites(2, 5s));
    EXPECT_EQ(WrittenCounter(file), 3);
    thread.Dispose();
    EXPECT_EQ(file.WriteCount(), 2u);
}

// The loop has to remember the counter as it was before the copy. If it took the value afterwards,
// it would note 2 as saved although the file holds 1, and the second write would never come.
TEST_F(SavableThreadTest, AChangeDuringAWriteIsWrittenByTheNextPass) {
    Engine::WorkerPool pool;
    SavableThread thread(kContext, file, container, pool, 1ms);
    container.counter = 1;
    container.bumpOnCopy = true;  // the first copy sees 1, then the counter becomes 2
    thread.StartAutoSave();
    ASSERT_TRUE(file.WaitForWrites(2, 5s));
    EXPECT_EQ(file.GetWrites()[0], SaveFileFormat::Encode([] {
                  DataSource d;
                  d.CountInts = 1, d.IntIds = {0}, d.Ints = {1};
                  return d;
              }()));
    EXPECT_EQ(WrittenCounter(file), 2);
    thread.Dispose();
    EXPECT_EQ(file.WriteCount(), 2u);
}

TEST_F(SavableThreadTest, AfterAFailedWriteTheNextPassWritesAgain) {
    Engine::WorkerPool pool;
    file.FailNextWrites(1);
    SavableThread thread(kContext, file, container, pool, 1ms);
    container.counter = 5;
    thread.StartAutoSave();
    ASSERT_TRUE(file.WaitForWrites(1, 5s));
    // WriteCount leaves out failed writes while WriteAttempts includes them: one failure and one
    // success make 2 attempts and 1 write. The counter stays at 5 throughout, so the retry does
    // not depend on a new change.
    EXPECT_EQ(file.WriteAttempts(), 2u);
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(file.WriteCount(), 1u);
    thread.Dispose();
}

// Since the pool holds the loop back, the single write must come from Dispose itself. The file
// still holds 2 after the counter reaches 3, which shows that the second call wrote nothing.
TEST_F(SavableThreadTest, DisposeMakesOneLastWriteOnlyIfNeeded) {
    ManualPool pool;  // the loop never runs
    SavableThread thread(kContext, file, container, pool);
    thread.StartAutoSave();
    container.counter = 2;
    thread.Dispose();
    EXPECT_EQ(file.WriteCount(), 1u);
    container.counter = 3;
    thread.Dispose();  // a second Dispose does nothing
    EXPECT_EQ(file.WriteCount(), 1u);
    EXPECT_EQ(WrittenCounter(file), 2);
}

TEST_F(SavableThreadTest, TheDestructorStopsTheLoopWithoutWriting) {
    Engine::WorkerPool pool;
    {
        SavableThread thread(kContext, file, container, pool, 1ms);
        thread.StartAutoSave();
        std::this_thread::sleep_for(5ms);
    }
    // Moved only after the thread object is gone: a loop that was still running would see the
    // change and write it.
    container.counter = 1;
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(file.WriteCount(), 0u);
    // The deadline turns a worker that never becomes idle into a failed expectation instead of a
    // hang.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (pool.GetBusyCount() != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();  // the worker finishes the loop's last lines
    }
    EXPECT_EQ(pool.GetBusyCount(), 0u);
}

TEST_F(SavableThreadTest, ALoopThatStartsAfterItsThreadIsGoneDoesNothing) {
    ManualPool pool;
    {
        SavableThread thread(kContext, file, container, pool, 1ms);
        thread.StartAutoSave();
        // Here a change is pending when the destructor runs, and it is dropped: saving it would
        // take a call to Dispose. The zero copies below show that the late loop does not touch the
        // container either.
        container.counter = 1;
    }
    pool.RunOnThreads();  // the queued loop starts now, on an object that no longer exists
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(file.WriteAttempts(), 0u);
    EXPECT_EQ(container.copies.load(), 0);
}

TEST_F(SavableThreadTest, DisposeWaitsForTheWriteInProgress) {
    // Dispose while the loop is inside a slow write: after Dispose, nothing touches the objects.
    class SlowFile final : public IFileInterface {
    public:
        void WriteBytes(const std::string&, std::span<const std::uint8_t>) override {
            inWrite = true;
            std::this_thread::sleep_for(30ms);
            // Counted before inWrite is cleared, so whoever sees the flag fall also sees the
            // finished write.
            ++writes;
            inWrite = false;
        }
        std::vector<std::uint8_t> ReadBytes(const std::string&) override { return {}; }
        std::atomic<bool> inWrite{false};
        std::atomic<int> writes{0};
    } slow;
    Engine::WorkerPool pool;
    SavableThread thread(kContext, slow, container, pool, 1ms);
    container.counter = 1;
    thread.StartAutoSave();
    // Dispose has to arrive inside the 30 ms write. Called earlier, it could make the write itself
    // and there would be nothing to wait for; a Dispose that returned too soon would leave inWrite
    // true and the count at 0.
    while (!slow.inWrite) {
        std::this_thread::yield();
    }
    thread.Dispose();
    EXPECT_FALSE(slow.inWrite);
    EXPECT_EQ(slow.writes.load(), 1);  // the loop's write; the counter did not move after it
}

// Without threads the loop's passes run on the main loop, one per frame that finds one due.
TEST_F(SavableThreadTest, OnTheMainLoopThePassesRunBetweenFramesWithTheSameRules) {
    Engine::WorkerPool pool(Engine::WorkerPool::Mode::MainLoop);
    // An interval of zero makes a pass due at each RunPending, so the test controls the passes
    // without sleeping.
    SavableThread thread(kContext, file, container, pool, 0ms);
    thread.StartAutoSave();
    container.counter = 1;
    EXPECT_EQ(file.WriteCount(), 0u);  // nothing runs before the frame's turn
    pool.RunPending();
    ASSERT_EQ(file.WriteCount(), 1u);
    EXPECT_EQ(WrittenCounter(file), 1);
    pool.RunPending();  // the counter did not move
    EXPECT_EQ(file.WriteCount(), 1u);

    container.counter = 2;
    file.FailNextWrites(1);
    pool.RunPending();  // fails quietly, and the next pass writes again
    EXPECT_EQ(file.WriteCount(), 1u);
    pool.RunPending();
    ASSERT_EQ(file.WriteCount(), 2u);
    EXPECT_EQ(WrittenCounter(file), 2);

    container.counter = 3;
    // No RunPending comes between the change and this call, so the third write is Dispose's own.
    thread.Dispose();  // the last change, written at once
    ASSERT_EQ(file.WriteCount(), 3u);
    EXPECT_EQ(WrittenCounter(file), 3);
    container.counter = 4;
    pool.RunPending();  // the stopped loop writes no more
    EXPECT_EQ(file.WriteCount(), 3u);
}

TEST_F(SavableThreadTest, OnTheMainLoopAPassWaitsForItsInterval) {
    Engine::WorkerPool pool(Engine::WorkerPool::Mode::MainLoop);
    SavableThread thread(kContext, file, container, pool, 1h);
    thread.StartAutoSave();
    // Has to come before the counter moves. Otherwise this immediate first pass would write the
    // change, and the ten frames below would show nothing about the interval.
    pool.RunPending();  // the first pass runs at once and finds nothing to write
    container.counter = 1;
    for (int frame = 0; frame < 10; ++frame) {
        pool.RunPending();
    }
    EXPECT_EQ(file.WriteCount(), 0u);
    // The final write does not wait for the hour to pass.
    thread.Dispose();
    EXPECT_EQ(file.WriteCount(), 1u);
}

// Destroying the thread leaves its queued pass in the pool. The pending change makes a wrongly
// executed pass visible as a write.
TEST_F(SavableThreadTest, OnTheMainLoopAQueuedPassOutlivingItsThreadDoesNothing) {
    Engine::WorkerPool pool(Engine::WorkerPool::Mode::MainLoop);
    {
        SavableThread thread(kContext, file, container, pool, 0ms);
        thread.StartAutoSave();
        container.counter = 1;
    }
    pool.RunPending();
    EXPECT_EQ(file.WriteCount(), 0u);
}

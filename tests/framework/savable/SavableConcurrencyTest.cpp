// The saving thread against a busy main thread; meant to run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SavableTestModel.h"
#include "SavableTestSupport.h"
#include "engine/core/Log.h"
#include "framework/savable/SavableAPI.h"
#include "framework/savable/SaveFileFormat.h"

using namespace Template::Scripts::Savable;
using namespace std::chrono_literals;
using SavableTest::MemoryFile;

namespace {

const SavableContext kContext{"busy.bin"};

}  // namespace

// Every file the saving thread writes holds the tables as they stood between two operations:
// counts matching their arrays, entries in order, no value of a later change without the earlier
// ones. The writes come in the order of the changes, and the last one holds the last change.
TEST(SavableConcurrency, EveryWriteIsAConsistentSnapshotOfTheTables) {
    Engine::Log::SetConsoleEnabled(false);
    MemoryFile file;
    Engine::WorkerPool pool;
    std::uint64_t k = 0;
    {
        SavableAPI store(kContext, file, SavableOptions{&pool, 1ms});
        const auto deadline = std::chrono::steady_clock::now() + 600ms;
        while (k < 400'000 &&
               (file.WriteCount() < 40 || std::chrono::steady_clock::now() < deadline)) {
            SavableTest::ApplyOp(store, ++k);
            if (k % 512 == 0) {
                (void)store.GetAllIdsOfString();  // reads on the main thread meanwhile
                (void)store.SavedTimes();
                std::this_thread::yield();
            }
            if (k % 4096 == 0 && std::chrono::steady_clock::now() > deadline + 5s) {
                break;
            }
        }
        EXPECT_EQ(store.SavedTimes(), k);
        store.Dispose();
    }
    std::vector<SavableTest::Bytes> writes = file.GetWrites();
    ASSERT_GE(writes.size(), 5u) << "the saving thread hardly ran";
    SavableTest::Model model;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        DataSource snapshot = SaveFileFormat::Decode(writes[i]);
        ASSERT_EQ(SaveFileFormat::Encode(snapshot), writes[i]) << "write " << i << " is malformed";
        std::string why;
        ASSERT_TRUE(model.Match(snapshot, why)) << "write " << i << ": " << why;
    }
    EXPECT_EQ(model.GetK(), k) << "the last write is not the last change";
    RecordProperty("operations", std::to_string(k));
    RecordProperty("writes", std::to_string(writes.size()));
}

// Building and dropping stores in quick succession: the loop may still be starting, sleeping or
// writing when Dispose comes. Each store's last change is in its file.
TEST(SavableConcurrency, StoresComeAndGoWhileTheirLoopsRun) {
    Engine::Log::SetConsoleEnabled(false);
    MemoryFile file;
    Engine::WorkerPool pool;
    for (int round = 1; round <= 150; ++round) {
        SavableAPI store(kContext, file, SavableOptions{&pool, 1ms});
        EXPECT_EQ(store.GetInt(0), round - 1);  // what the previous store left
        store.SaveInt(0, round);
        if (round % 3 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
        }
    }
    EXPECT_EQ(SaveFileFormat::Decode(file.Get(kContext.SourceFilePath)).Ints,
              (std::vector<std::int32_t>{150}));
    EXPECT_LT(pool.GetThreadCount(), 50u);  // one loop at a time: workers are mostly reused
}

TEST(SavableConcurrency, SeveralStoresShareOnePool) {
    Engine::Log::SetConsoleEnabled(false);
    MemoryFile file;
    Engine::WorkerPool pool;
    std::vector<std::unique_ptr<SavableAPI>> stores;
    for (int i = 0; i < 4; ++i) {
        stores.push_back(std::make_unique<SavableAPI>(SavableContext{"store" + std::to_string(i)},
                                                      file, SavableOptions{&pool, 1ms}));
    }
    for (int i = 0; i < 4; ++i) {
        stores[static_cast<std::size_t>(i)]->SaveInt(1, i);
    }
    ASSERT_TRUE(file.WaitForWrites(4, 5s));  // every loop runs, none waits for another
    EXPECT_EQ(pool.GetThreadCount(), 4u);
    stores.clear();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SaveFileFormat::Decode(file.Get("store" + std::to_string(i))).Ints,
                  (std::vector<std::int32_t>{i}));
    }
}

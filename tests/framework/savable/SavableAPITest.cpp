/*
 * Drives a store through its public calls and checks the tables it holds, the change counter and
 * the bytes it writes. The fixture tests use a file in memory and a pool that does not run the
 * saving loop, so there a write can only come from Dispose or the destructor. The auto-save tests
 * at the end let the loop run on threads and check when, how often and what it writes. Expected
 * files are built or read back with SaveFileFormat, except for a few given as raw bytes.
 */
#include "framework/savable/SavableAPI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "SavableTestSupport.h"
#include "engine/core/Log.h"
#include "framework/savable/SaveFileFormat.h"
#include "framework/savable/VarnelReadFileInterface.h"

using namespace Template::Scripts::Savable;
using namespace std::chrono_literals;
using SavableTest::Bytes;
using SavableTest::ManualPool;
using SavableTest::MemoryFile;

namespace {

const SavableContext kContext{"saves/store.bin"};

// Builds the store on first use, so that a test can first fill the file or make it fail. After
// _store.reset() another GetStore would build a second store from the same file.
class SavableAPITest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsoleEnabled(false); }

    // A store whose saving loop is handed to `manual` and never runs unless the test says so.
    SavableAPI& GetStore() {
        if (!_store) {
            _store = std::make_unique<SavableAPI>(kContext, file, SavableOptions{&manual});
        }
        return *_store;
    }

    MemoryFile file;
    ManualPool manual;
    // Declared last so that it is destroyed first: the store's destructor may still write to
    // `file`, which has to be alive then.
    std::unique_ptr<SavableAPI> _store;
};

}  // namespace

TEST_F(SavableAPITest, GetOnANewStoreReturnsTheDefaultAndKeepsIt) {
    EXPECT_EQ(GetStore().GetInt(7), 0);
    DataSource d = GetStore().DataSource();
    EXPECT_EQ(d.CountInts, 1);
    EXPECT_EQ(d.IntIds, (std::vector<std::uint16_t>{7}));
    EXPECT_EQ(d.Ints, (std::vector<std::int32_t>{0}));
    // A get that inserts its default alters the table but is not counted as a change, which is why
    // Dispose has nothing to write below.
    EXPECT_EQ(GetStore().SavedTimes(), 0u);
    GetStore().Dispose();
    EXPECT_EQ(file.WriteCount(), 0u);  // nothing changed, so nothing is written
}

TEST_F(SavableAPITest, GetsReturnTheirDefaults) {
    SavableAPI& s = GetStore();
    EXPECT_EQ(s.GetUInt(1), 0u);
    EXPECT_EQ(s.GetLong(1), 0);
    EXPECT_EQ(s.GetULong(1), 0u);
    EXPECT_EQ(s.GetFloat(1), 0.0);
    EXPECT_EQ(s.GetDouble(1), 0.0);
    EXPECT_EQ(s.GetString(1), "");
    EXPECT_EQ(s.GetLong(2, -9), -9);
    // The call above stored -9 under id 2, so this one finds an entry and ignores its own default
    // of 4.
    EXPECT_EQ(s.GetLong(2, 4), -9);  // the first default was kept
    EXPECT_EQ(s.GetString(3, "hello"), "hello");
    EXPECT_EQ(s.GetString(3), "hello");
    EXPECT_EQ(s.SavedTimes(), 0u);
}

TEST_F(SavableAPITest, SavingTheSameIdTwiceKeepsOneEntry) {
    GetStore().SaveInt(7, 5);
    GetStore().SaveInt(7, 9);
    DataSource d = GetStore().DataSource();
    EXPECT_EQ(d.CountInts, 1);
    EXPECT_EQ(d.Ints, (std::vector<std::int32_t>{9}));
    EXPECT_EQ(GetStore().GetInt(7), 9);
    // The counter counts operations, not entries: two saves, though the second only overwrote the
    // first.
    EXPECT_EQ(GetStore().SavedTimes(), 2u);
}

TEST_F(SavableAPITest, DeletingAnAbsentIdStillCountsAChange) {
    GetStore().SaveString(1, "one");
    DataSource before = GetStore().DataSource();
    GetStore().DeleteString(3);
    EXPECT_EQ(GetStore().DataSource(), before);
    // One save and one delete make 2, although the delete left the tables equal to the copy taken
    // before it.
    EXPECT_EQ(GetStore().SavedTimes(), 2u);
}

TEST_F(SavableAPITest, GetFloatWidensTheStoredFloat) {
    GetStore().SaveFloat(1, 0.1f);
    // 0.1f is not exactly 0.1. Widening to double keeps its value and shows the difference, so
    // callers must not compare the result with a double literal such as 0.1.
    EXPECT_EQ(GetStore().GetFloat(1), 0.10000000149011612);
    EXPECT_NE(GetStore().GetFloat(1), 0.1);
}

TEST_F(SavableAPITest, DeletingTheMiddleOfThreeKeepsTheOrder) {
    GetStore().SaveDouble(10, 1.0);
    GetStore().SaveDouble(20, 2.0);
    GetStore().SaveDouble(30, 3.0);
    GetStore().DeleteDouble(20);
    DataSource d = GetStore().DataSource();
    EXPECT_EQ(d.CountDouble, 2);
    // The entries behind the deleted one move up in both arrays, so that ids and values still
    // match by index.
    EXPECT_EQ(d.DoubleIds, (std::vector<std::uint16_t>{10, 30}));
    EXPECT_EQ(d.Doubles, (std::vector<double>{1.0, 3.0}));
    EXPECT_EQ(GetStore().SavedTimes(), 4u);
}

TEST_F(SavableAPITest, TheSameIdLivesInEveryTableApart) {
    SavableAPI& s = GetStore();
    s.SaveInt(5, -1);
    s.SaveUInt(5, 2);
    s.SaveLong(5, -3);
    s.SaveULong(5, 4);
    s.SaveFloat(5, 5.5f);
    s.SaveDouble(5, 6.5);
    s.SaveString(5, "seven");
    EXPECT_EQ(s.GetInt(5), -1);
    EXPECT_EQ(s.GetUInt(5), 2u);
    EXPECT_EQ(s.GetLong(5), -3);
    EXPECT_EQ(s.GetULong(5), 4u);
    EXPECT_EQ(s.GetFloat(5), 5.5);
    EXPECT_EQ(s.GetDouble(5), 6.5);
    EXPECT_EQ(s.GetString(5), "seven");
    s.DeleteInt(5);
    EXPECT_EQ(s.GetString(5), "seven");
    EXPECT_EQ(s.DataSource().CountInts, 0);
    EXPECT_EQ(s.DataSource().CountUInts, 1);
    // Seven saves and one delete; the gets in between add nothing.
    EXPECT_EQ(s.SavedTimes(), 8u);
}

TEST_F(SavableAPITest, GetAllIdsOfStringIsInTableOrder) {
    GetStore().SaveString(9, "a");
    GetStore().SaveString(2, "b");
    GetStore().SaveString(5, "c");
    GetStore().DeleteString(2);
    (void)GetStore().GetString(1);
    // Table order is insertion order, not sorted: 9, 2, 5 loses 2, then the get of the absent id 1
    // appends its default at the end.
    EXPECT_EQ(GetStore().GetAllIdsOfString(), (std::vector<std::uint16_t>{9, 5, 1}));
}

TEST_F(SavableAPITest, ValuesAtTheEdgesOfTheirTypes) {
    SavableAPI& s = GetStore();
    s.SaveInt(1, INT32_MIN);
    s.SaveUInt(1, UINT32_MAX);
    s.SaveLong(1, INT64_MIN);
    s.SaveULong(1, UINT64_MAX);
    // 65535 is the largest 16-bit id. The length 3 is passed explicitly because a string built
    // from the literal alone would stop at the zero byte.
    s.SaveString(65535, std::string("a\0b", 3));
    EXPECT_EQ(s.GetInt(1), INT32_MIN);
    EXPECT_EQ(s.GetUInt(1), UINT32_MAX);
    EXPECT_EQ(s.GetLong(1), INT64_MIN);
    EXPECT_EQ(s.GetULong(1), UINT64_MAX);
    EXPECT_EQ(s.GetString(65535), std::string("a\0b", 3));
}

TEST_F(SavableAPITest, LoadsTheFileAtConstruction) {
    DataSource d;
    d.CountInts = 1, d.IntIds = {7}, d.Ints = {5};
    d.CountString = 1, d.StringIds = {3}, d.Strings = {"x"};
    // Has to come before the first GetStore call, which constructs the store and reads the file.
    // Loading is no change, so the counter stays at 0.
    file.Put(kContext.SourceFilePath, SaveFileFormat::Encode(d));
    EXPECT_EQ(GetStore().DataSource(), d);
    EXPECT_EQ(GetStore().GetInt(7), 5);
    EXPECT_EQ(GetStore().SavedTimes(), 0u);
    EXPECT_EQ(manual.GetRunCalls(), 1);  // the saving loop was handed to the pool once
}

TEST_F(SavableAPITest, AReadErrorFailsTheConstructionAndStartsNothing) {
    file.FailReads(true);
    EXPECT_THROW(SavableAPI(kContext, file, SavableOptions{&manual}), std::system_error);
    // A constructor that throws leaves no object and runs no destructor, so nothing could stop a
    // loop that had already been handed to the pool.
    EXPECT_EQ(manual.GetRunCalls(), 0);
}

TEST_F(SavableAPITest, AFolderAtTheFilePathFailsTheConstructionWithoutACrash) {
    SavableTest::TempDir dir;
    std::filesystem::create_directory(dir.File("store.bin"));
    // A real folder on the real disk, since the error code has to come from the operating system.
    VarnelReadFileInterface disk;
    try {
        SavableAPI store(SavableContext{dir.File("store.bin")}, disk, SavableOptions{&manual});
        // Reached only if the constructor did not throw.
        FAIL() << "the construction should have failed";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
        // The message has to name the file, so that a log of it tells which store could not be
        // loaded.
        EXPECT_NE(std::string(e.what()).find("store.bin"), std::string::npos);
    }
}

// The count is a 16-bit number, so 65535 entries are the most it can express; one more would wrap
// it to 0. The table is filled with ids 0 to 65534, which leaves 65535 as the one id that is
// absent.
TEST_F(SavableAPITest, The65536thEntryOfATableIsRefused) {
    DataSource full;
    full.CountUInts = 65535;
    for (std::uint32_t i = 0; i < 65535; ++i) {
        full.UIntIds.push_back(static_cast<std::uint16_t>(i));
        full.UInts.push_back(i);
    }
    // Loading the full table from a file spares the test 65535 separate saves and leaves the
    // change counter at 0.
    file.Put(kContext.SourceFilePath, SaveFileFormat::Encode(full));
    SavableAPI& s = GetStore();
    ASSERT_EQ(s.DataSource().CountUInts, 65535);
    Engine::LogCapture log;
    s.SaveUInt(65535, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "uint table is full"));
    EXPECT_EQ(s.DataSource().CountUInts, 65535);
    EXPECT_EQ(s.SavedTimes(), 0u);  // a refused save is no change
    // Id 65534 exists, so no new entry is needed and the limit does not matter.
    s.SaveUInt(65535 - 1, 77);      // overwriting still works
    EXPECT_EQ(s.GetUInt(65534), 77u);
    EXPECT_EQ(s.SavedTimes(), 1u);
    s.SaveInt(65535, 1);  // other tables are not affected
    EXPECT_EQ(s.GetInt(65535), 1);
    s.Dispose();
    DataSource written = SaveFileFormat::Decode(file.Get(kContext.SourceFilePath));
    EXPECT_EQ(written.CountUInts, 65535);
    // Ids equal their indexes in this table, so id 65534 is found at index 65534.
    EXPECT_EQ(written.UInts[65534], 77u);
}

TEST_F(SavableAPITest, ACutFileThatPromisesAFullTableLeavesTheStoreUsable) {
    // The count says 65535 ints and nothing follows: every missing value and id reads as 0.
    file.Put(kContext.SourceFilePath, SavableTest::HexBytes({0xFF, 0xFF}));
    SavableAPI& s = GetStore();
    EXPECT_EQ(s.GetInt(0, 9), 0);  // the cut file still gives 0 under id 0
    // The 65535 entries all have id 0 and are reduced to one while loading. Otherwise the table
    // would be full and the save of id 5 below would be refused.
    EXPECT_EQ(s.DataSource().CountInts, 1);
    s.SaveInt(5, 1);
    EXPECT_EQ(s.GetInt(5), 1);
    EXPECT_EQ(s.SavedTimes(), 1u);
    s.DeleteInt(0);
    // A remaining duplicate of id 0 would give 0 here; the default 9 shows that one delete removed
    // the id altogether.
    EXPECT_EQ(s.GetInt(0, 9), 9);
    s.Dispose();
    EXPECT_EQ(file.Get(kContext.SourceFilePath).size(), SaveFileFormat::kInitialBufferSize);
}

TEST_F(SavableAPITest, AnIdWrittenTwiceInTheFileReadsAsItsFirstEntryAndGoesWithOneDelete) {
    // Two string entries under id 3 ("a", then "b"), then two ints under id 4 (7, then 8).
    DataSource twice;
    twice.CountString = 2;
    twice.StringIds = {3, 3};
    twice.Strings = {"a", "b"};
    twice.CountInts = 2;
    twice.IntIds = {4, 4};
    twice.Ints = {7, 8};
    file.Put(kContext.SourceFilePath, SaveFileFormat::Encode(twice));
    SavableAPI& s = GetStore();
    EXPECT_EQ(s.GetString(3), "a");
    EXPECT_EQ(s.GetInt(4), 7);
    // Only the first entry of a repeated id survives loading. If "b" and 8 were kept, they could
    // turn up again after the deletes below.
    EXPECT_EQ(s.GetAllIdsOfString(), (std::vector<std::uint16_t>{3}));
    s.DeleteString(3);
    s.DeleteInt(4);
    EXPECT_EQ(s.GetString(3, "gone"), "gone");
    EXPECT_EQ(s.GetInt(4, -1), -1);
}

TEST_F(SavableAPITest, DisposeWritesTheChangesSinceTheLastWrite) {
    GetStore().SaveInt(7, 5);  // the saving loop never ran
    GetStore().Dispose();
    ASSERT_EQ(file.WriteCount(), 1u);
    EXPECT_EQ(SaveFileFormat::Decode(file.Get(kContext.SourceFilePath)).Ints,
              (std::vector<std::int32_t>{5}));
}

TEST_F(SavableAPITest, ChangesAfterDisposeAreNotWritten) {
    GetStore().SaveInt(7, 5);
    GetStore().Dispose();
    GetStore().SaveInt(7, 6);
    GetStore().Dispose();
    // The destructor is one more chance to write, after two Dispose calls. The file still holds
    // the 5 from the first one, so the later 6 was dropped.
    _store.reset();
    ASSERT_EQ(file.WriteCount(), 1u);
    EXPECT_EQ(SaveFileFormat::Decode(file.Get(kContext.SourceFilePath)).Ints,
              (std::vector<std::int32_t>{5}));
}

TEST_F(SavableAPITest, DestroyingTheStoreDisposesIt) {
    GetStore().SaveString(1, "last words");
    _store.reset();
    EXPECT_EQ(SaveFileFormat::Decode(file.Get(kContext.SourceFilePath)).Strings,
              (std::vector<std::string>{"last words"}));
    EXPECT_EQ(file.WriteCount(), 1u);
}

TEST_F(SavableAPITest, AFailedLastWriteIsAnErrorLine) {
    GetStore().SaveInt(1, 1);
    // Only one attempt fails, so a second try by Dispose would succeed and leave a file. The
    // checks below show that it gives up after one and reports the loss in the log instead of
    // throwing.
    file.FailNextWrites(1);
    Engine::LogCapture log;
    GetStore().Dispose();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "latest changes are lost"));
    EXPECT_FALSE(file.Has(kContext.SourceFilePath));
}

// With the real pool and its 100 ms poll.
TEST(SavableAPIAutoSave, ANewStoreWritesTheSpecExampleSoonAfterAChange) {
    Engine::Log::SetConsoleEnabled(false);
    SavableTest::TempDir dir;
    VarnelReadFileInterface disk;
    // The disk and the pool are declared before the stores that use them, so they outlive both.
    Engine::WorkerPool pool;
    const std::string path = dir.File("store.bin");
    {
        SavableAPI store(SavableContext{path}, disk, SavableOptions{&pool});
        auto start = std::chrono::steady_clock::now();
        store.SaveInt(7, 5);
        // The file gets its name by a rename from the temporary one, so it is complete as soon as
        // it exists. The 5 s limit ends the wait if no write comes.
        while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() - start < 5s) {
            std::this_thread::sleep_for(2ms);
        }
        auto waited = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_LT(waited, 2s);  // about 100 ms; generous for slow sanitizer builds
        Bytes expected(256, 0);
        // One int as a 2-byte count, then the 4-byte value 5, then the 2-byte id 7: values come
        // before ids. The rest of the 256 bytes stays zero.
        Bytes head = SavableTest::HexBytes({1, 0, 5, 0, 0, 0, 7, 0});
        std::copy(head.begin(), head.end(), expected.begin());
        EXPECT_EQ(disk.ReadBytes(path), expected);
        EXPECT_FALSE(std::filesystem::exists(VarnelReadFileInterface::TemporaryPath(path)));
    }
    // The first store is gone by now, so what this one holds can only come from the file.
    SavableAPI again(SavableContext{path}, disk, SavableOptions{&pool});
    DataSource d = again.DataSource();
    EXPECT_EQ(d.CountInts, 1);
    EXPECT_EQ(d.IntIds, (std::vector<std::uint16_t>{7}));
    EXPECT_EQ(d.Ints, (std::vector<std::int32_t>{5}));
    // With the int table emptied by hand, the comparison with a default DataSource checks that the
    // other tables were loaded empty.
    d.CountInts = 0, d.IntIds.clear(), d.Ints.clear();
    EXPECT_EQ(d, DataSource{});
}

TEST(SavableAPIAutoSave, ManyChangesBeforeAPassGiveOneWrite) {
    Engine::Log::SetConsoleEnabled(false);
    MemoryFile file;
    ManualPool pool;
    SavableAPI store(kContext, file, SavableOptions{&pool, 2ms});
    for (int i = 0; i < 1000; ++i) {
        // Ids 0 to 9 are each saved a hundred times. The last value for id 3, for example, is 993,
        // and the first round fixes the order of the entries.
        store.SaveInt(static_cast<std::uint16_t>(i % 10), i);
    }
    pool.RunOnThreads();  // the loop's first pass comes after all of them
    ASSERT_TRUE(file.WaitForWrites(1, 5s));
    // Leaves time for an unwanted second write to show up; a single check right after the first
    // write would miss it.
    std::this_thread::sleep_for(30ms);  // some fifteen passes more
    EXPECT_EQ(file.WriteCount(), 1u);
    store.Dispose();
    EXPECT_EQ(file.WriteCount(), 1u);  // nothing changed since: no last write
    EXPECT_EQ(SaveFileFormat::Decode(file.Get(kContext.SourceFilePath)).Ints,
              (std::vector<std::int32_t>{990, 991, 992, 993, 994, 995, 996, 997, 998, 999}));
}

TEST(SavableAPIAutoSave, AFailingFileIsRetriedSilentlyUntilItWorks) {
    Engine::Log::SetConsoleEnabled(false);
    MemoryFile file;
    file.FailNextWrites(3);
    Engine::WorkerPool pool;
    Engine::LogCapture log;
    SavableAPI store(kContext, file, SavableOptions{&pool, 2ms});
    store.SaveLong(1, 42);
    ASSERT_TRUE(file.WaitForWrites(1, 5s));
    // Three failures and one success. There is only one save, so a failed write must leave the
    // change pending for the next pass.
    EXPECT_EQ(file.WriteAttempts(), 4u);
    EXPECT_EQ(SaveFileFormat::Decode(file.Get(kContext.SourceFilePath)).Longs,
              (std::vector<std::int64_t>{42}));
    store.Dispose();
    // The capture was in place before the store was built, so the failed attempts were silent too.
    // Only a failed last write is reported, as tested above.
    EXPECT_EQ(log.GetLines().size(), 0u);
}

TEST(SavableAPIAutoSave, DisposeDoesNotWaitForTheSleep) {
    Engine::Log::SetConsoleEnabled(false);
    MemoryFile file;
    Engine::WorkerPool pool;
    SavableAPI store(kContext, file, SavableOptions{&pool, 10s});
    // Gives the loop time to start and enter its 10 s sleep. The save then falls into that sleep,
    // and Dispose has to write it.
    std::this_thread::sleep_for(10ms);
    store.SaveInt(1, 1);
    auto start = std::chrono::steady_clock::now();
    store.Dispose();
    // Far below the 10 s interval, so Dispose must have woken the loop instead of waiting for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(file.WriteCount(), 1u);  // the last write
}

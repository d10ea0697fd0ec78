/*
 * Tests the table functions on plain arrays, without a store, file or thread. A table is a count
 * with two parallel vectors, and the functions change all three together, so most tests check each
 * of them after a call. Repeated ids and full tables get special attention, because there the
 * functions differ in which entry they pick and in whether they log. The last test checks the
 * search through the ids on its own.
 */
#include "framework/savable/SavableAPIUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using Template::Scripts::Savable::IntReader;
using Template::Scripts::Savable::LittleEndianReader;
using Template::Scripts::Savable::SavableAPIUtils;

namespace {

// ids[i] belongs to values[i], and count equals the size of both vectors. Update and GetValue take
// the count first, Delete takes it last.
struct IntTable {
    std::uint16_t count = 0;
    std::vector<std::uint16_t> ids;
    std::vector<std::int32_t> values;
};

}  // namespace

TEST(SavableAPIUtils, UpdateAppendsNewIdsInInsertionOrder) {
    IntTable t;
    EXPECT_TRUE(SavableAPIUtils::Update(t.count, t.ids, t.values, 9, 90));
    EXPECT_TRUE(SavableAPIUtils::Update(t.count, t.ids, t.values, 2, 20));
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.ids, (std::vector<std::uint16_t>{9, 2}));
    EXPECT_EQ(t.values, (std::vector<std::int32_t>{90, 20}));
}

TEST(SavableAPIUtils, UpdateOverwritesTheFirstMatchOnly) {
    IntTable t{3, {4, 5, 4}, {1, 2, 3}};  // a loaded file may repeat an id
    SavableAPIUtils::Update(t.count, t.ids, t.values, 4, 40);
    EXPECT_EQ(t.count, 3);
    // Id 4 stands at indexes 0 and 2; only index 0 gets the new value, and 3 stays behind the
    // later duplicate.
    EXPECT_EQ(t.values, (std::vector<std::int32_t>{40, 2, 3}));
}

// The opposite end from Update: of the two entries with id 4, index 2 goes and index 0 stays with
// its value 1. With a repeated id, one call therefore does not make the id absent.
TEST(SavableAPIUtils, DeleteRemovesTheLastMatchAndKeepsTheOrder) {
    IntTable t{4, {4, 5, 4, 6}, {1, 2, 3, 4}};
    SavableAPIUtils::Delete(t.ids, t.values, t.count, 4);
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.ids, (std::vector<std::uint16_t>{4, 5, 6}));
    EXPECT_EQ(t.values, (std::vector<std::int32_t>{1, 2, 4}));
}

TEST(SavableAPIUtils, DeleteOfAnAbsentIdChangesNothing) {
    IntTable t{2, {1, 2}, {10, 20}};
    SavableAPIUtils::Delete(t.ids, t.values, t.count, 3);
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.ids, (std::vector<std::uint16_t>{1, 2}));
    EXPECT_EQ(t.values, (std::vector<std::int32_t>{10, 20}));
}

TEST(SavableAPIUtils, GetValueReturnsTheStoredValueOrInsertsTheDefault) {
    IntTable t{1, {1}, {10}};
    EXPECT_EQ(SavableAPIUtils::GetValue(t.count, t.ids, t.values, 1, -1), 10);
    EXPECT_EQ(t.count, 1);
    // Id 7 is absent, so the default -1 is returned and also appended, which raises the count from
    // 1 to 2.
    EXPECT_EQ(SavableAPIUtils::GetValue(t.count, t.ids, t.values, 7, -1), -1);
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.ids, (std::vector<std::uint16_t>{1, 7}));
    EXPECT_EQ(t.values, (std::vector<std::int32_t>{10, -1}));
}

TEST(SavableAPIUtils, StringValuesMoveIn) {
    std::uint16_t count = 0;
    std::vector<std::uint16_t> ids;
    std::vector<std::string> values;
    SavableAPIUtils::Update(count, ids, values, 3, std::string("three"));
    EXPECT_EQ(SavableAPIUtils::GetValue(count, ids, values, 3, std::string("x")), "three");
    // The default has to be both stored and returned, so the string must not be left empty by
    // moving it into the table.
    EXPECT_EQ(SavableAPIUtils::GetValue(count, ids, values, 4, std::string("x")), "x");
    EXPECT_EQ(values, (std::vector<std::string>{"three", "x"}));
}

TEST(SavableAPIUtils, CreateTakesCountValuesFromTheReader) {
    std::vector<std::uint8_t> bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0};
    LittleEndianReader reader(bytes);
    // Ten bytes hold two whole ints and 2 bytes more. The result still has 3 elements, which keeps
    // it as long as the count promises.
    IntReader ints(reader);
    EXPECT_EQ(SavableAPIUtils::Create<std::int32_t>(3, ints),
              (std::vector<std::int32_t>{1, 2, 0}));  // the third is cut off: 0
    EXPECT_EQ(reader.GetRemaining(), 2u);  // a reader that is not able to read consumes nothing
}

TEST(SavableAPIUtils, TheEntry65536IsRefusedWithAnErrorLine) {
    Engine::Log::SetConsoleEnabled(false);
    IntTable t;
    // Set by hand to match the arrays filled below, since the functions take the count as given.
    // Ids 0 to 65534 leave only 65535 absent.
    t.count = 65535;
    for (std::uint32_t i = 0; i < 65535; ++i) {
        t.ids.push_back(static_cast<std::uint16_t>(i));
        t.values.push_back(static_cast<std::int32_t>(i));
    }
    Engine::LogCapture log;
    EXPECT_FALSE(SavableAPIUtils::Update(t.count, t.ids, t.values, 65535, 1));
    EXPECT_EQ(t.count, 65535);
    // A refusal must leave both vectors alone too, or they would grow past a count that can't
    // follow.
    EXPECT_EQ(t.ids.size(), 65535u);
    EXPECT_EQ(t.values.size(), 65535u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "int table is full"));
    // Overwriting an existing entry of a full table still works, silently.
    EXPECT_TRUE(SavableAPIUtils::Update(t.count, t.ids, t.values, 65534, -5));
    EXPECT_EQ(t.values.back(), -5);
    // Get of an absent id on a full table: the default, not inserted, one more error line.
    EXPECT_EQ(SavableAPIUtils::GetValue(t.count, t.ids, t.values, 65535, 8), 8);
    EXPECT_EQ(t.count, 65535);
    // The first error came from the refused Update and the second from this GetValue; the
    // overwrite in between added none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

TEST(SavableAPIUtils, FindFirstScansOnlyTheFirstCountEntries) {
    std::vector<std::uint16_t> ids(40, 0);
    ids[33] = 5;
    ids[37] = 5;
    EXPECT_EQ(SavableAPIUtils::FindFirst(ids, ids.size(), 5), 33u);
    // The limit is exclusive: only indexes 0 to 32 are searched, so the match at 33 is just
    // outside.
    EXPECT_EQ(SavableAPIUtils::FindFirst(ids, 33, 5), SavableAPIUtils::kNotFound);
    // Searches from the other end, over the whole vector, and so finds the second 5.
    EXPECT_EQ(SavableAPIUtils::FindLast(ids, 5), 37u);
    for (std::size_t at = 0; at < ids.size(); ++at) {  // every position of a block and the rest
        std::vector<std::uint16_t> one(ids.size(), 1);
        // Exactly one entry differs from the filler, so a wrong offset inside the search can't hit
        // another match by chance.
        one[at] = 2;
        EXPECT_EQ(SavableAPIUtils::FindFirst(one, one.size(), 2), at);
    }
}

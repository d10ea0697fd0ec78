// The save file byte for byte.
#include "framework/savable/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SavableTestSupport.h"

using namespace Template::Scripts::Savable;
using SavableTest::Bytes;
using SavableTest::HexBytes;

namespace {

Bytes Zeros(std::size_t n) {
    // The parentheses matter: with braces this would be read as a list of two elements, not as n
    // zeros.
    return Bytes(n, 0);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// One int entry with id 7 and value 5. The count matches the length of both tables, which Encode
// insists on.
DataSource OneInt() {
    DataSource d;
    d.CountInts = 1;
    d.IntIds = {7};
    d.Ints = {5};
    return d;
}

}  // namespace

TEST(SaveFileFormat, TheSpecExampleIs256Bytes) {
    Bytes file = SaveFileFormat::Encode(OneInt());
    ASSERT_EQ(file.size(), 256u);
    // The int section takes 2 bytes of count, 4 of value and 2 of id. Each of the six empty
    // sections is just a two-byte zero count, so the data is 8 + 12 = 20 bytes and the other 236
    // are zero fill.
    Bytes head = HexBytes({0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07, 0x00,  // int section
                           0,    0,    0,    0,    0,    0,    0,    0,
                           0,    0,    0,    0});  // six empty sections
    EXPECT_EQ(file, Concat({head, Zeros(256 - head.size())}));
}

TEST(SaveFileFormat, TheSpecExampleLoadsBack) {
    Bytes file = SaveFileFormat::Encode(OneInt());
    DataSource d = SaveFileFormat::Decode(file);
    EXPECT_EQ(d, OneInt());
}

TEST(SaveFileFormat, EmptyStoreIs256ZeroBytes) {
    EXPECT_EQ(SaveFileFormat::Encode(DataSource{}), Zeros(256));
    // Seven counts of two bytes each, all zero.
    EXPECT_EQ(SaveFileFormat::DataSize(DataSource{}), 14u);
}

TEST(SaveFileFormat, EverySectionInOrderWithValuesBeforeIds) {
    DataSource d;
    d.CountInts = 1, d.IntIds = {0x0102}, d.Ints = {-1};
    d.CountUInts = 1, d.UIntIds = {3}, d.UInts = {0xA1B2C3D4u};
    d.CountLong = 1, d.LongIds = {4}, d.Longs = {-2};
    d.CountULong = 1, d.ULongIds = {5}, d.ULongs = {0x0102030405060708ull};
    d.CountFloat = 1, d.FloatIds = {6}, d.Floats = {1.0f};
    d.CountDouble = 1, d.DoubleIds = {7}, d.Doubles = {-2.0};
    d.CountString = 2, d.StringIds = {8, 9}, d.Strings = {"", "ab"};
    // Numbers are stored with the low byte first, so the id 0x0102 appears as 02 01, and 1.0f,
    // whose bits are 0x3F800000, as 00 00 80 3F. In the string section each text follows its own
    // length, and the ids come after the last text. The sections add up to 8 + 8 + 12 + 12 + 8 +
    // 12 + 10 = 70 bytes.
    Bytes expected = HexBytes({
        0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x01,                          // int
        0x01, 0x00, 0xD4, 0xC3, 0xB2, 0xA1, 0x03, 0x00,                          // uint
        0x01, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00,  // long
        0x01, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x05, 0x00,  // ulong
        0x01, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x06, 0x00,                          // float
        0x01, 0x00, 0,    0,    0,    0,    0,    0,    0x00, 0xC0, 0x07, 0x00,  // double
        0x02, 0x00, 0x00, 0x02, 'a',  'b',  0x08, 0x00, 0x09, 0x00,              // string
    });
    Bytes file = SaveFileFormat::Encode(d);
    ASSERT_EQ(file.size(), 256u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(SaveFileFormat::DataSize(d), expected.size());
    EXPECT_EQ(Bytes(file.begin() + static_cast<long>(expected.size()), file.end()),
              Zeros(256 - expected.size()));
    EXPECT_EQ(SaveFileFormat::Decode(file), d);
}

TEST(SaveFileFormat, A300ByteStringHasTheLengthPrefixAC02) {
    DataSource d;
    d.CountString = 1;
    d.StringIds = {1};
    d.Strings = {std::string(300, 'x')};
    Bytes file = SaveFileFormat::Encode(d);
    // Twelve bytes of empty sections, then the string count, then the prefix.
    const std::size_t at = 12 + 2;
    EXPECT_EQ(file[12], 0x01);
    EXPECT_EQ(file[13], 0x00);
    // The length is stored in groups of seven bits, lowest first, with the top bit set while more
    // follow. 300 is 2 * 128 + 44: 44 is 0x2C, with the top bit 0xAC, and then comes 2.
    EXPECT_EQ(file[at], 0xAC);
    EXPECT_EQ(file[at + 1], 0x02);
    EXPECT_EQ(file[at + 2], 'x');
    EXPECT_EQ(file[at + 2 + 299], 'x');
    EXPECT_EQ(file[at + 2 + 300], 0x01);  // the id
    EXPECT_EQ(file[at + 2 + 301], 0x00);
    // The sum is 12 + 2 + 2 + 300 + 2: empty sections, string count, prefix, text and id.
    EXPECT_EQ(file.size(), 512u);  // 318 bytes of data: the buffer doubled once
    EXPECT_EQ(SaveFileFormat::Decode(file), d);
}

// A prefix byte carries seven bits of the length, so the size steps up at 128 and again at 16384,
// which is 128 * 128. The values sit on both sides of each step.
TEST(SaveFileFormat, LengthPrefixSizes) {
    EXPECT_EQ(SaveFileFormat::LengthPrefixSize(0), 1u);
    EXPECT_EQ(SaveFileFormat::LengthPrefixSize(127), 1u);
    EXPECT_EQ(SaveFileFormat::LengthPrefixSize(128), 2u);
    EXPECT_EQ(SaveFileFormat::LengthPrefixSize(300), 2u);
    EXPECT_EQ(SaveFileFormat::LengthPrefixSize(16383), 2u);
    EXPECT_EQ(SaveFileFormat::LengthPrefixSize(16384), 3u);
}

// The size is the first of 256, 512, 1024, 2048 and so on that holds the data. 256 still fits the
// first buffer, while 1025 just misses 1024 and takes 2048.
TEST(SaveFileFormat, BufferStartsAt256AndDoublesWhenFull) {
    EXPECT_EQ(SaveFileFormat::BufferSize(14), 256u);
    EXPECT_EQ(SaveFileFormat::BufferSize(256), 256u);
    EXPECT_EQ(SaveFileFormat::BufferSize(257), 512u);
    EXPECT_EQ(SaveFileFormat::BufferSize(1025), 2048u);
    // Data of exactly 256 bytes fills the buffer: no zero tail at all.
    DataSource d;
    d.CountString = 1;
    d.StringIds = {2};
    // This makes 238 characters. The prefix takes two bytes because the length is over 127, and 14
    // + 2 + 238 + 2 gives exactly 256.
    d.Strings = {std::string(256 - 14 - 2 - 2, 's')};  // 14 counts, 2 prefix, 2 id
    EXPECT_EQ(SaveFileFormat::DataSize(d), 256u);
    Bytes file = SaveFileFormat::Encode(d);
    EXPECT_EQ(file.size(), 256u);
    // The low byte of the id; its high byte, zero, is the last byte of the buffer.
    EXPECT_EQ(file[254], 0x02);
    // One more character makes 257 bytes, which forces the larger buffer.
    d.Strings[0].push_back('s');
    EXPECT_EQ(SaveFileFormat::Encode(d).size(), 512u);
}

TEST(SaveFileFormat, AFileWithoutZeroTailLoadsCompletely) {
    DataSource d = OneInt();
    d.CountString = 2;
    d.StringIds = {40, 0x1234};
    d.Strings = {"a", "bc"};
    Bytes file = SaveFileFormat::Encode(d);
    // The data is 29 bytes: 14 for the counts, 6 for the int entry, 2 + 3 for the strings with
    // their prefixes and 4 for the string ids. The decoder must accept an id that ends exactly
    // where the file does.
    file.resize(SaveFileFormat::DataSize(d));  // ends right after the last id of the strings
    ASSERT_EQ(file.back(), 0x12);
    DataSource loaded = SaveFileFormat::Decode(file);
    EXPECT_EQ(loaded, d);
    EXPECT_EQ(loaded.StringIds.back(), 0x1234);
}

TEST(SaveFileFormat, AFileCutInsideTheIntValuesLoads) {
    DataSource d;
    d.CountInts = 3;
    d.IntIds = {1, 2, 3};
    d.Ints = {11, 22, 33};
    Bytes file = SaveFileFormat::Encode(d);
    // What remains is 03 00, then 0B 00 00 00, then 16 00. The count is intact, so the tables
    // still get three entries, and those that cannot be read become zero.
    file.resize(2 + 4 + 2);  // the count, the first int, half of the second
    DataSource loaded = SaveFileFormat::Decode(file);
    EXPECT_EQ(loaded.CountInts, 3);
    EXPECT_EQ(loaded.Ints, (std::vector<std::int32_t>{11, 0, 0}));
    // The cut half int is not consumed by the failed reads, so the first id reads those 2 bytes
    // (22 = 0x16), then the data is out.
    EXPECT_EQ(loaded.IntIds, (std::vector<std::uint16_t>{22, 0, 0}));
    // Takes over the int table just checked, so the comparison can fail only because of another
    // table.
    DataSource empty;
    empty.CountInts = loaded.CountInts;
    empty.IntIds = loaded.IntIds;
    empty.Ints = loaded.Ints;
    EXPECT_EQ(loaded, empty);  // the six other tables are empty
}

TEST(SaveFileFormat, MissingOrEmptyDataGivesSevenEmptyTables) {
    EXPECT_EQ(SaveFileFormat::Decode(Bytes{}), DataSource{});
    // One byte is too short for a two-byte count and gives the same result as no data.
    EXPECT_EQ(SaveFileFormat::Decode(Bytes{0x00}), DataSource{});
}

TEST(SaveFileFormat, AStringThatPromisesTooMuchReadsAsEmptyAndTheLoadGoesOn) {
    Bytes file = Concat({Zeros(12),                     // six empty sections
                         HexBytes({0x02, 0x00,          // two strings
                                   0x01, 'a',           // "a"
                                   0x7F, 'b', 'c'})});  // promises 127 bytes, 2 remain
    DataSource loaded = SaveFileFormat::Decode(file);
    EXPECT_EQ(loaded.CountString, 2);
    EXPECT_EQ(loaded.Strings, (std::vector<std::string>{"a", ""}));
    // The leftover 'b' and 'c' do not turn up as an id, which would be 0x6362. This differs from
    // the cut int above, whose leftover bytes were read again as an id.
    EXPECT_EQ(loaded.StringIds, (std::vector<std::uint16_t>{0, 0}));
}

TEST(SaveFileFormat, TheLoadDecodesIntoTheGivenTablesReplacingThem) {
    DataSource given = OneInt();
    given.CountFloat = 1;
    given.FloatIds = {3};
    given.Floats = {2.5f};
    // No bytes are read here, so an entry found in the result could only be left over from the
    // given tables.
    DataSource loaded = SaveFileFormat::Decode(Bytes{}, given);
    EXPECT_EQ(loaded, DataSource{});
}

// The count says 2 while both tables hold one entry. Written like that, a reader going by the
// count would take the id bytes for part of a second value.
TEST(SaveFileFormat, InconsistentTablesAreNeverWritten) {
    DataSource d;
    d.CountInts = 2;
    d.IntIds = {1};
    d.Ints = {1};
    EXPECT_THROW((void)SaveFileFormat::Encode(d), std::invalid_argument);
}

TEST(SaveFileFormat, FloatAndDoubleBitsSurviveExactly) {
    DataSource d;
    d.CountFloat = 2, d.FloatIds = {1, 2}, d.Floats = {0.1f, -0.0f};
    d.CountDouble = 2, d.DoubleIds = {1, 2}, d.Doubles = {1e308, 5e-324};
    DataSource loaded = SaveFileFormat::Decode(SaveFileFormat::Encode(d));
    // Compared as raw bytes because == treats -0.0f and 0.0f as equal. The sizes are two floats of
    // 4 bytes and two doubles of 8; 5e-324 is the smallest positive double and would vanish if
    // tiny values were flushed to zero.
    EXPECT_EQ(std::memcmp(loaded.Floats.data(), d.Floats.data(), 8), 0);
    EXPECT_EQ(std::memcmp(loaded.Doubles.data(), d.Doubles.data(), 16), 0);
}

/*
 * Decodes hand-written byte sequences and compares the results with known values. Each test wraps
 * a vector in one LittleEndianReader, which holds the position, and typed readers on top take
 * their bytes from it. A failed read gives zero or an empty string, just like a genuine zero, so
 * several tests also check IsAbleToRead or the remaining byte count.
 */
#include "framework/savable/IByteReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/savable/SavableAPIUtils.h"

using namespace Template::Scripts::Savable;

using Bytes = std::vector<std::uint8_t>;

TEST(ByteReaders, NumbersAreLittleEndian) {
    Bytes bytes{0x34, 0x12,                                       // ushort
                0xFE, 0xFF, 0xFF, 0xFF,                           // int -2
                0x78, 0x56, 0x34, 0x12,                           // uint
                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F,   // long max
                0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80,   // ulong
                0xCD, 0xCC, 0xCC, 0x3D,                           // float 0.1
                0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};  // double 0.1
    LittleEndianReader reader(bytes);
    // The reads must follow the layout above, since each temporary reader goes on where the one
    // before stopped: 2 + 4 + 4 + 8 + 8 + 4 + 8 uses up all 38 bytes.
    EXPECT_EQ(UShortReader(reader).Read(), 0x1234);
    EXPECT_EQ(IntReader(reader).Read(), -2);
    EXPECT_EQ(UIntReader(reader).Read(), 0x12345678u);
    EXPECT_EQ(LongReader(reader).Read(), INT64_MAX);
    EXPECT_EQ(ULongReader(reader).Read(), 0x8000000000000001ull);
    EXPECT_EQ(FloatReader(reader).Read(), 0.1f);
    EXPECT_EQ(DoubleReader(reader).Read(), 0.1);
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(ByteReaders, NotAbleToReadYieldsZeroWithoutConsuming) {
    Bytes bytes{1, 2, 3};
    LittleEndianReader reader(bytes);
    IntReader ints(reader);
    LongReader longs(reader);
    DoubleReader doubles(reader);
    UShortReader ushorts(reader);
    EXPECT_FALSE(ints.IsAbleToRead());
    EXPECT_EQ(ints.Read(), 0);
    EXPECT_EQ(longs.Read(), 0);
    EXPECT_EQ(doubles.Read(), 0.0);
    // The reads of 4 and 8 bytes found only 3 and left them there, so the ushort below can still
    // take 1 and 2 as 0x0201.
    EXPECT_EQ(reader.GetRemaining(), 3u);
    EXPECT_TRUE(ushorts.IsAbleToRead());
    EXPECT_EQ(ushorts.Read(), 0x0201);
    EXPECT_FALSE(ushorts.IsAbleToRead());
    EXPECT_EQ(ushorts.Read(), 0);
    EXPECT_EQ(reader.GetRemaining(), 1u);
}

TEST(ByteReaders, EmptyStringIsTheSingleByteZero) {
    Bytes bytes{0x00, 0x02, 'h', 'i'};
    LittleEndianReader reader(bytes);
    StringReader strings(reader);
    EXPECT_EQ(strings.Read(), "");
    EXPECT_EQ(strings.Read(), "hi");
    // Read gives "" both for a stored empty string and at the end of the data; IsAbleToRead tells
    // the two apart.
    EXPECT_FALSE(strings.IsAbleToRead());
    EXPECT_EQ(strings.Read(), "");
}

TEST(ByteReaders, StringOf300BytesHasTheTwoBytePrefixAC02) {
    const std::string text(300, 'z');
    Bytes bytes(2 + 300 + 1, 'z');
    // Seven bits per byte, lowest first: 0xAC gives 44 and a continuation bit, 0x02 gives 2 * 128,
    // together 300. The trailing 0x07 must stay unread.
    bytes[0] = 0xAC;
    bytes[1] = 0x02;
    bytes.back() = 0x07;
    LittleEndianReader reader(bytes);
    EXPECT_EQ(StringReader(reader).Read(), text);
    EXPECT_EQ(reader.GetRemaining(), 1u);
}

TEST(ByteReaders, Utf8TextIsKeptByteForByte) {
    std::string text = "Grüße, 世界";  // 16 UTF-8 bytes
    Bytes bytes{static_cast<std::uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    LittleEndianReader reader(bytes);
    EXPECT_EQ(StringReader(reader).Read(), text);
}

TEST(ByteReaders, StringLongerThanTheDataReadsAsEmptyAndEndsTheData) {
    Bytes bytes{0x0A, 'a', 'b', 'c'};  // promises 10 bytes, 3 remain
    LittleEndianReader reader(bytes);
    StringReader strings(reader);
    EXPECT_EQ(strings.Read(), "");
    // Unlike a number that is cut off, a cut string uses up what is left, so its text is not read
    // as later values.
    EXPECT_EQ(reader.GetRemaining(), 0u);
    EXPECT_EQ(UShortReader(reader).Read(), 0);
}

TEST(ByteReaders, CutOrMalformedLengthPrefixReadsAsEmpty) {
    Bytes cut{0x80};  // continuation bit set, no next byte
    LittleEndianReader cutReader(cut);
    EXPECT_EQ(StringReader(cutReader).Read(), "");
    EXPECT_EQ(cutReader.GetRemaining(), 0u);

    // After five groups of seven bits the 1 would land at bit 35, beyond a 32-bit length. The 'x'
    // is given up too.
    Bytes tooLong{0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 'x'};  // six prefix bytes
    LittleEndianReader longReader(tooLong);
    EXPECT_EQ(StringReader(longReader).Read(), "");
    EXPECT_EQ(longReader.GetRemaining(), 0u);
}

TEST(ByteReaders, ReadersOfOneLoadShareOnePosition) {
    Bytes bytes{0x02, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 'q'};
    LittleEndianReader reader(bytes);
    UShortReader ushorts(reader);
    IntReader ints(reader);
    StringReader strings(reader);
    EXPECT_EQ(ushorts.Read(), 2);
    EXPECT_EQ(ints.Read(), 5);
    EXPECT_EQ(strings.Read(), "q");
    EXPECT_EQ(reader.GetPosition(), bytes.size());
}

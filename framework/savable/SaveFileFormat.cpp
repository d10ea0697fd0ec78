/*
 * Turns the tables of a store into the bytes of its save file and back. Encode measures the data
 * first, allocates a zeroed buffer of the rounded size and lets Writer fill it through a bare
 * pointer, so the size functions and Writer must agree byte for byte. Decode runs typed readers
 * built on one byte reader over the sections. The section order is written out in DataSize, Encode
 * and Decode, and a change to the layout has to reach them together.
 */
#include "framework/savable/SaveFileFormat.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/savable/IByteReader.h"
#include "framework/savable/SavableAPIUtils.h"

namespace Template::Scripts::Savable::SaveFileFormat {
namespace {

// Strings are measured one by one because their prefix varies: "abc" takes 1 + 3 bytes, a text of
// 200 bytes takes 2 + 200.
template <typename T>
std::size_t ValuesSize(const std::vector<T>& values) {
    if constexpr (std::is_same_v<T, std::string>) {
        std::size_t size = 0;
        for (const std::string& text : values) {
            size += LengthPrefixSize(text.size()) + text.size();
        }
        return size;
    } else {
        return values.size() * sizeof(T);
    }
}

template <typename T>
std::size_t SectionSize(std::uint16_t count, const std::vector<std::uint16_t>& ids,
                        const std::vector<T>& values) {
    // Section indexes both arrays up to the count without a check of its own, so a mismatch has to
    // be stopped here, before anything is written.
    if (ids.size() != count || values.size() != count) {
        throw std::invalid_argument("Savable store: the " +
                                    std::string(SavableAPIUtils::TableName<T>()) +
                                    " table's count does not match its arrays");
    }
    // The count, the values, then two bytes per id: three ints take 2 + 12 + 6 = 20 bytes.
    return 2 + ValuesSize(values) + 2 * ids.size();
}

// Writes into a buffer that DataSize has measured.
class Writer {
public:
    // Keeps no end pointer; staying inside the buffer rests on the measured size.
    explicit Writer(std::uint8_t* at) : _at(at) {}

    template <typename T>
    void Number(T value) {
        using Bits =
            std::conditional_t<sizeof(T) == 2, std::uint16_t,
                               std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
        // Floats are taken by their bit pattern, not converted, so they come back exactly. The
        // shifts then give the low byte first on a machine of either byte order: 0x1234 is written
        // as 34 12.
        auto bits = std::bit_cast<Bits>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            *_at++ = static_cast<std::uint8_t>(bits >> (8 * i));
        }
    }

    void Text(const std::string& text) {
        std::size_t length = text.size();
        // Seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes
        // AC 02. The loop runs at least once, so an empty text still gets its single 0 byte.
        do {
            auto group = static_cast<std::uint8_t>(length & 0x7Fu);
            length >>= 7;
            *_at++ = length != 0 ? static_cast<std::uint8_t>(group | 0x80u) : group;
        } while (length != 0);
        if (!text.empty()) {
            std::memcpy(_at, text.data(), text.size());
            _at += text.size();
        }
    }

    template <typename T>
    void Section(std::uint16_t count, const std::vector<std::uint16_t>& ids,
                 const std::vector<T>& values) {
        Number(count);
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<T, std::string>) {
                Text(values[i]);
            } else {
                Number(values[i]);
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            Number(ids[i]);
        }
    }

private:
    std::uint8_t* _at;
};

template <typename T>
void ReadSection(UShortReader& ushorts, IByteReader<T>& reader, std::uint16_t& count,
                 std::vector<std::uint16_t>& ids, std::vector<T>& values) {
    // The count has to be read first, as it says how many values and ids follow. The same ushort
    // reader serves the count and the ids.
    count = ushorts.Read();
    values = SavableAPIUtils::Create(count, reader);
    ids = SavableAPIUtils::Create<std::uint16_t>(count, ushorts);
}

}  // namespace

std::size_t DataSize(const DataSource& d) {
    return SectionSize(d.CountInts, d.IntIds, d.Ints) +
           SectionSize(d.CountUInts, d.UIntIds, d.UInts) +
           SectionSize(d.CountLong, d.LongIds, d.Longs) +
           SectionSize(d.CountULong, d.ULongIds, d.ULongs) +
           SectionSize(d.CountFloat, d.FloatIds, d.Floats) +
           SectionSize(d.CountDouble, d.DoubleIds, d.Doubles) +
           SectionSize(d.CountString, d.StringIds, d.Strings);
}

std::size_t BufferSize(std::size_t dataSize) {
    std::size_t size = kInitialBufferSize;
    // 256 bytes of data stay at 256, 257 go to 512. Seven empty sections need 14 bytes and still
    // give a file of 256.
    while (size < dataSize) {
        size *= 2;
    }
    return size;
}

std::size_t LengthPrefixSize(std::size_t length) {
    std::size_t size = 1;
    // Must take as many steps as the loop in Writer::Text: 127 needs one byte, 128 needs two,
    // 16384 needs three.
    while (length >= 0x80u) {
        length >>= 7;
        ++size;
    }
    return size;
}

std::vector<std::uint8_t> Encode(const DataSource& d) {
    // DataSize throws here on mismatched tables, before a byte is written. The zero fill supplies
    // the tail of the file.
    std::vector<std::uint8_t> buffer(BufferSize(DataSize(d)), 0);
    Writer writer(buffer.data());
    writer.Section(d.CountInts, d.IntIds, d.Ints);
    writer.Section(d.CountUInts, d.UIntIds, d.UInts);
    writer.Section(d.CountLong, d.LongIds, d.Longs);
    writer.Section(d.CountULong, d.ULongIds, d.ULongs);
    writer.Section(d.CountFloat, d.FloatIds, d.Floats);
    writer.Section(d.CountDouble, d.DoubleIds, d.Doubles);
    writer.Section(d.CountString, d.StringIds, d.Strings);
    return buffer;
}

DataSource Decode(std::span<const std::uint8_t> bytes, DataSource d) {
    LittleEndianReader reader(bytes);
    UShortReader ushorts(reader);
    IntReader ints(reader);
    UIntReader uints(reader);
    LongReader longs(reader);
    ULongReader ulongs(reader);
    FloatReader floats(reader);
    DoubleReader doubles(reader);
    StringReader strings(reader);
    // The file carries no section tags, so these calls must keep the order used by Encode. Counts,
    // ids and values already in d are replaced.
    ReadSection(ushorts, ints, d.CountInts, d.IntIds, d.Ints);
    ReadSection(ushorts, uints, d.CountUInts, d.UIntIds, d.UInts);
    ReadSection(ushorts, longs, d.CountLong, d.LongIds, d.Longs);
    ReadSection(ushorts, ulongs, d.CountULong, d.ULongIds, d.ULongs);
    ReadSection(ushorts, floats, d.CountFloat, d.FloatIds, d.Floats);
    ReadSection(ushorts, doubles, d.CountDouble, d.DoubleIds, d.Doubles);
    ReadSection(ushorts, strings, d.CountString, d.StringIds, d.Strings);
    return d;
}

}  // namespace Template::Scripts::Savable::SaveFileFormat

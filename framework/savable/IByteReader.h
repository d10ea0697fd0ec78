#pragma once
// The value readers of a save file. All readers of one load share one
// LittleEndianReader and advance it in turn; none reads past the end of the data. A reader that is
// not able to read yields 0 (or empty text) without consuming any byte.

#include <cstdint>
#include <string>

#include "framework/savable/LittleEndianReader.h"

namespace Template::Scripts::Savable {

template <typename T>
class IByteReader {
public:
    virtual ~IByteReader() = default;

    // The next value, or the neutral value when not able to read.
    virtual T Read() = 0;
    // Whether enough data remains for the next value.
    [[nodiscard]] virtual bool IsAbleToRead() const = 0;
};

// A fixed-size little-endian number.
template <typename T>
class NumberReader : public IByteReader<T> {
public:
    explicit NumberReader(LittleEndianReader& reader) : _reader(reader) {}

    T Read() override { return IsAbleToRead() ? _reader.template ReadNumber<T>() : T{}; }
    [[nodiscard]] bool IsAbleToRead() const override { return _reader.GetRemaining() >= sizeof(T); }

protected:
    LittleEndianReader& _reader;
};

class UShortReader final : public NumberReader<std::uint16_t> {
    using NumberReader::NumberReader;
};
class IntReader final : public NumberReader<std::int32_t> {
    using NumberReader::NumberReader;
};
class UIntReader final : public NumberReader<std::uint32_t> {
    using NumberReader::NumberReader;
};
class LongReader final : public NumberReader<std::int64_t> {
    using NumberReader::NumberReader;
};
class ULongReader final : public NumberReader<std::uint64_t> {
    using NumberReader::NumberReader;
};
class FloatReader final : public NumberReader<float> {
    using NumberReader::NumberReader;
};
class DoubleReader final : public NumberReader<double> {
    using NumberReader::NumberReader;
};

// Text: its UTF-8 byte length as unsigned LEB128 (at most 5 bytes, enough for any 32-bit
// length), then that many bytes. Able to read when at least 1 byte remains. A prefix that is cut
// off, malformed, or promises more bytes than remain means the data has run out: the string reads
// as empty text and the rest of the data is consumed, so every later value is 0 or empty and the
// load goes on.
class StringReader final : public IByteReader<std::string> {
public:
    explicit StringReader(LittleEndianReader& reader) : _reader(reader) {}

    std::string Read() override;
    [[nodiscard]] bool IsAbleToRead() const override { return _reader.GetRemaining() >= 1; }

private:
    LittleEndianReader& _reader;
};

}  // namespace Template::Scripts::Savable

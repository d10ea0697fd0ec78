#pragma once
// The save file of a savable store, byte for byte.
//
// Seven sections in the order int, uint, long, ulong, float, double, string; each is the count
// (2 bytes), the values, then the ids (2 bytes each). Numbers are little-endian, floats IEEE 754;
// a string is its UTF-8 byte length as unsigned LEB128, then the bytes. The data is followed by
// zero bytes up to the size of the writer's buffer, which starts at 256 bytes and doubles when
// full: the file is 256 * 2^k bytes, the smallest such size that holds the data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/savable/DataSource.h"

namespace Template::Scripts::Savable::SaveFileFormat {

inline constexpr std::size_t kInitialBufferSize = 256;

// Bytes of the seven sections, without the zero tail. Throws std::invalid_argument when a count
// does not match its arrays (such tables are never written).
[[nodiscard]] std::size_t DataSize(const DataSource& data);
// The size of the writer's buffer for this much data: 256 * 2^k.
[[nodiscard]] std::size_t BufferSize(std::size_t dataSize);
// Bytes of the LEB128 length prefix of a string of this many bytes.
[[nodiscard]] std::size_t LengthPrefixSize(std::size_t length);

// The whole file, zero tail included. Throws std::invalid_argument as DataSize.
[[nodiscard]] std::vector<std::uint8_t> Encode(const DataSource& data);

// Fills the tables of `into` from the bytes, section by section with the value readers; short
// data reads as zeros and empty text, bytes after the string section are ignored. Never fails.
[[nodiscard]] DataSource Decode(std::span<const std::uint8_t> bytes, DataSource into = {});

}  // namespace Template::Scripts::Savable::SaveFileFormat

#pragma once
// The seven tables of a savable store, as one plain value record.

#include <cstdint>
#include <string>
#include <vector>

namespace Template::Scripts::Savable {

// Per table: the count, the ids and the values. Entry i of the values belongs to entry i of the
// ids; both have the count's length; an id occurs at most once; entries are in insertion order.
//
// The arrays are held by value, so a copy of the record is a snapshot that no later change of the
// store can touch.
struct DataSource {
    std::uint16_t CountInts = 0;
    std::uint16_t CountUInts = 0;
    std::uint16_t CountLong = 0;
    std::uint16_t CountULong = 0;
    std::uint16_t CountFloat = 0;
    std::uint16_t CountDouble = 0;
    std::uint16_t CountString = 0;

    std::vector<std::uint16_t> IntIds;
    std::vector<std::int32_t> Ints;
    std::vector<std::uint16_t> UIntIds;
    std::vector<std::uint32_t> UInts;
    std::vector<std::uint16_t> LongIds;
    std::vector<std::int64_t> Longs;
    std::vector<std::uint16_t> ULongIds;
    std::vector<std::uint64_t> ULongs;
    std::vector<std::uint16_t> FloatIds;
    std::vector<float> Floats;
    std::vector<std::uint16_t> DoubleIds;
    std::vector<double> Doubles;
    std::vector<std::uint16_t> StringIds;
    std::vector<std::string> Strings;

    bool operator==(const DataSource&) const = default;
};

}  // namespace Template::Scripts::Savable

#pragma once
// Table operations of the savable store. They work on one table's count, ids and
// values in place; all lookups are linear scans of the ids.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/savable/IByteReader.h"

namespace Template::Scripts::Savable {

class SavableAPIUtils {
public:
    // The count is 16-bit: a table holds at most this many entries.
    static constexpr std::size_t kMaxEntries = 65535;
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    // A new array of count values, each taken in turn from the reader.
    template <typename T>
    static std::vector<T> Create(std::uint16_t count, IByteReader<T>& reader) {
        std::vector<T> values;
        values.reserve(count);
        for (std::uint16_t i = 0; i < count; ++i) {
            values.push_back(reader.Read());
        }
        return values;
    }

    // Overwrites the value of the first entry with this id, or appends (id, value) at the end.
    // A table that already holds kMaxEntries refuses a new id with an error line; returns whether
    // the table now holds the value.
    template <typename T>
    static bool Update(std::uint16_t& count, std::vector<std::uint16_t>& ids,
                       std::vector<T>& values, std::uint16_t id, T value) {
        std::size_t at = FindFirst(ids, count, id);
        if (at != kNotFound) {
            values[at] = std::move(value);
            return true;
        }
        if (count >= kMaxEntries) {
            ReportFull(TableName<T>(), id);
            return false;
        }
        ids.push_back(id);
        try {
            values.push_back(std::move(value));
        } catch (...) {
            ids.pop_back();
            throw;
        }
        ++count;
        return true;
    }

    // Removes the last entry with this id, keeping the order of the rest; no entry, no change.
    template <typename T>
    static void Delete(std::vector<std::uint16_t>& ids, std::vector<T>& values,
                       std::uint16_t& count, std::uint16_t id) {
        std::size_t at = FindLast(ids, id);
        if (at == kNotFound) {
            return;
        }
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
        count = static_cast<std::uint16_t>(ids.size());
    }

    // The value of the first entry with this id; if there is none, inserts the default under the
    // id (Update) and returns it.
    template <typename T>
    static T GetValue(std::uint16_t& count, std::vector<std::uint16_t>& ids, std::vector<T>& values,
                      std::uint16_t id, T defaultValue) {
        std::size_t at = FindFirst(ids, ids.size(), id);
        if (at != kNotFound) {
            return values[at];
        }
        Update(count, ids, values, id, defaultValue);
        return defaultValue;
    }

    // Keeps the first entry of each id and drops the later ones, in order. A file may hold an id
    // more than once (a cut file reads every missing id as 0); reads only ever saw the first, and
    // the repeats would fill the table and outlive a delete of their id.
    template <typename T>
    static void KeepFirstOfEachId(std::uint16_t& count, std::vector<std::uint16_t>& ids,
                                  std::vector<T>& values) {
        std::vector<bool> seen(kMaxEntries + 1, false);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (seen[ids[i]]) {
                continue;
            }
            seen[ids[i]] = true;
            if (kept != i) {
                ids[kept] = ids[i];
                values[kept] = std::move(values[i]);
            }
            ++kept;
        }
        ids.resize(kept);
        values.resize(kept);
        count = static_cast<std::uint16_t>(kept);
    }

    // Position of the first of the first `limit` ids equal to id, or kNotFound.
    static std::size_t FindFirst(const std::vector<std::uint16_t>& ids, std::size_t limit,
                                 std::uint16_t id);
    static std::size_t FindLast(const std::vector<std::uint16_t>& ids, std::uint16_t id);

    template <typename T>
    static constexpr std::string_view TableName() {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return "int";
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            return "uint";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return "long";
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            return "ulong";
        } else if constexpr (std::is_same_v<T, float>) {
            return "float";
        } else if constexpr (std::is_same_v<T, double>) {
            return "double";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else {
            return "value";
        }
    }

private:
    static void ReportFull(std::string_view table, std::uint16_t id);
};

}  // namespace Template::Scripts::Savable

#pragma once
// A deterministic sequence of store operations and an independent model of the tables it leads
// to, for the concurrency and crash tests. Operation k (k >= 1) is one call on the store: a save
// of a value that encodes k, or (every fifth) a delete, into table k % 7 at a pseudo-random slot.
// A snapshot taken between two operations is exactly Model::State after some k; the latest k can
// be read back from the values (LatestOp), so a snapshot can be matched without guessing.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/savable/DataSource.h"
#include "framework/savable/SavableAPI.h"

namespace SavableTest {

using Template::Scripts::Savable::DataSource;
using Template::Scripts::Savable::SavableAPI;

inline constexpr std::uint64_t kSlots = 24;

inline int TableOfOp(std::uint64_t k) {
    return static_cast<int>(k % 7);
}
inline bool IsDeleteOp(std::uint64_t k) {
    return k % 5 == 0;
}
inline std::uint16_t IdOfOp(std::uint64_t k) {
    std::uint64_t slot = ((k * 2654435761ull) >> 9) % kSlots;
    return static_cast<std::uint16_t>(slot * 3 + 1);  // the same ids in every table
}

inline std::int32_t IntOf(std::uint64_t k) {
    return static_cast<std::int32_t>(k);
}
inline std::uint32_t UIntOf(std::uint64_t k) {
    return static_cast<std::uint32_t>(k) ^ 0x80000000u;
}
inline std::int64_t LongOf(std::uint64_t k) {
    return -static_cast<std::int64_t>(k);
}
inline std::uint64_t ULongOf(std::uint64_t k) {
    return k + (1ull << 40);
}
inline float FloatOf(std::uint64_t k) {
    return static_cast<float>(k % 65536);
}
inline double DoubleOf(std::uint64_t k) {
    return static_cast<double>(k) + 0.25;
}
inline std::string StringOf(std::uint64_t k) {
    // Lengths vary, some past 127 bytes (two-byte length prefixes), so the file size moves.
    std::size_t pad = k % 97 == 0 ? 200 + k % 300 : k % 23;
    std::string text = "k";  // appended, not operator+: GCC 12 warns wrongly on that at -O3
    text.append(std::to_string(k)).append(":").append(pad, static_cast<char>('a' + k % 26));
    return text;
}

inline void ApplyOp(SavableAPI& store, std::uint64_t k) {
    const std::uint16_t id = IdOfOp(k);
    const bool del = IsDeleteOp(k);
    switch (TableOfOp(k)) {
        case 0:
            del ? store.DeleteInt(id) : store.SaveInt(id, IntOf(k));
            break;
        case 1:
            del ? store.DeleteUInt(id) : store.SaveUInt(id, UIntOf(k));
            break;
        case 2:
            del ? store.DeleteLong(id) : store.SaveLong(id, LongOf(k));
            break;
        case 3:
            del ? store.DeleteULong(id) : store.SaveULong(id, ULongOf(k));
            break;
        case 4:
            del ? store.DeleteFloat(id) : store.SaveFloat(id, FloatOf(k));
            break;
        case 5:
            del ? store.DeleteDouble(id) : store.SaveDouble(id, DoubleOf(k));
            break;
        default:
            del ? store.DeleteString(id) : store.SaveString(id, StringOf(k));
            break;
    }
}

// The largest k encoded in the snapshot's values (floats left out: they do not hold k whole).
// Every save writes its own k and no delete removes the entry of one of the two operations
// before it, so a snapshot after operation k has LatestOp in {k - 2, k - 1, k}.
inline std::uint64_t LatestOp(const DataSource& d) {
    std::uint64_t latest = 0;
    for (auto v : d.Ints)
        latest = std::max<std::uint64_t>(latest, static_cast<std::uint32_t>(v));
    for (auto v : d.UInts)
        latest = std::max<std::uint64_t>(latest, v ^ 0x80000000u);
    for (auto v : d.Longs)
        latest = std::max<std::uint64_t>(latest, static_cast<std::uint64_t>(-v));
    for (auto v : d.ULongs)
        latest = std::max<std::uint64_t>(latest, v - (1ull << 40));
    for (auto v : d.Doubles)
        latest = std::max<std::uint64_t>(latest, static_cast<std::uint64_t>(v));
    for (const auto& s : d.Strings) {
        latest = std::max<std::uint64_t>(latest, std::stoull(s.substr(1, s.find(':') - 1)));
    }
    return latest;
}

// The tables after operations 1..K, built without the store's own table code.
class Model {
public:
    [[nodiscard]] std::uint64_t GetK() const { return _k; }
    [[nodiscard]] const DataSource& GetState() const { return _state; }

    void AdvanceTo(std::uint64_t k) {
        while (_k < k) {
            Step(++_k);
        }
    }

    // Advances to the operation whose state the snapshot is; false (with the reason) if there is
    // none at or after the current one.
    bool Match(const DataSource& snapshot, std::string& why) {
        if (_state == snapshot) {
            return true;  // the state last seen, written again
        }
        const std::uint64_t latest = LatestOp(snapshot);
        if (latest + 2 < _k) {
            why = "snapshot of operation " + std::to_string(latest) + " or so, after operation " +
                  std::to_string(_k) + " was seen";
            return false;
        }
        AdvanceTo(latest);
        for (;;) {
            if (_state == snapshot) {
                return true;
            }
            if (_k >= latest + 2) {
                break;
            }
            Step(++_k);
        }
        why = "snapshot matches no state of operations " + std::to_string(latest) + " to " +
              std::to_string(latest + 2);
        return false;
    }

private:
    template <typename T>
    static void Apply(std::uint16_t& count, std::vector<std::uint16_t>& ids, std::vector<T>& values,
                      std::uint16_t id, bool del, T value) {
        auto at = std::find(ids.begin(), ids.end(), id);
        if (del) {
            if (at != ids.end()) {
                values.erase(values.begin() + (at - ids.begin()));
                ids.erase(at);
            }
        } else if (at != ids.end()) {
            values[static_cast<std::size_t>(at - ids.begin())] = std::move(value);
        } else {
            ids.push_back(id);
            values.push_back(std::move(value));
        }
        count = static_cast<std::uint16_t>(ids.size());
    }

    void Step(std::uint64_t k) {
        DataSource& d = _state;
        const std::uint16_t id = IdOfOp(k);
        const bool del = IsDeleteOp(k);
        switch (TableOfOp(k)) {
            case 0:
                Apply(d.CountInts, d.IntIds, d.Ints, id, del, IntOf(k));
                break;
            case 1:
                Apply(d.CountUInts, d.UIntIds, d.UInts, id, del, UIntOf(k));
                break;
            case 2:
                Apply(d.CountLong, d.LongIds, d.Longs, id, del, LongOf(k));
                break;
            case 3:
                Apply(d.CountULong, d.ULongIds, d.ULongs, id, del, ULongOf(k));
                break;
            case 4:
                Apply(d.CountFloat, d.FloatIds, d.Floats, id, del, FloatOf(k));
                break;
            case 5:
                Apply(d.CountDouble, d.DoubleIds, d.Doubles, id, del, DoubleOf(k));
                break;
            default:
                Apply(d.CountString, d.StringIds, d.Strings, id, del, StringOf(k));
                break;
        }
    }

    DataSource _state;
    std::uint64_t _k = 0;
};

}  // namespace SavableTest

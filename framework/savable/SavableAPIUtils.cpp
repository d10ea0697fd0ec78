#include "framework/savable/SavableAPIUtils.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Template::Scripts::Savable {

std::size_t SavableAPIUtils::FindFirst(const std::vector<std::uint16_t>& ids, std::size_t limit,
                                       std::uint16_t id) {
    const std::size_t n = std::min(limit, ids.size());
    const std::uint16_t* data = ids.data();
    // Blocks without an early exit inside, written so that the compiler compares many ids at
    // once (SIMD); the exact position is then found in the block that matched.
    constexpr std::size_t kBlock = 32;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        std::uint16_t any = 0;
        for (std::size_t j = 0; j < kBlock; ++j) {
            any |= static_cast<std::uint16_t>(-static_cast<int>(data[i + j] == id));
        }
        if (any != 0) {
            break;
        }
    }
    for (; i < n; ++i) {
        if (data[i] == id) {
            return i;
        }
    }
    return kNotFound;
}

std::size_t SavableAPIUtils::FindLast(const std::vector<std::uint16_t>& ids, std::uint16_t id) {
    for (std::size_t i = ids.size(); i > 0; --i) {
        if (ids[i - 1] == id) {
            return i - 1;
        }
    }
    return kNotFound;
}

void SavableAPIUtils::ReportFull(std::string_view table, std::uint16_t id) {
    Engine::Log::Error("Savable store: the " + std::string(table) + " table is full (" +
                       std::to_string(kMaxEntries) + " entries); id " + std::to_string(id) +
                       " is not added");
}

}  // namespace Template::Scripts::Savable

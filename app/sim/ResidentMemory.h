#pragma once
// How much memory the process holds in RAM right now, for runs that watch their own growth.

#include <cstdint>
#include <optional>

namespace Wallsmash {

// The resident set size in bytes, read from /proc/self/statm; nothing where it cannot be read.
[[nodiscard]] std::optional<std::uint64_t> ReadResidentBytes();

}  // namespace Wallsmash

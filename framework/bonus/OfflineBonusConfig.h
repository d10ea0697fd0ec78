#pragma once

#include <cstdint>

namespace Template::Scripts::Bonus {

// Offline income per second away.
struct OfflineBonusConfig {
    std::uint64_t GoldPerMissingSeconds = 0;
    std::uint64_t DiamondPerMissingSeconds = 0;
    std::uint64_t ScorePerMissingSeconds = 0;
};

}  // namespace Template::Scripts::Bonus

#pragma once

#include <cstdint>

namespace Template::Scripts::Bonus {

// What is paid when the days since the last claim equal `Day`.
struct DailyReward {
    int Day = 0;
    std::uint64_t Gold = 0;
    std::uint64_t Diamonds = 0;
    std::uint64_t Score = 0;

    friend bool operator==(const DailyReward&, const DailyReward&) = default;
};

}  // namespace Template::Scripts::Bonus

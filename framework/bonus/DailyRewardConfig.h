#pragma once

#include <vector>

#include "framework/bonus/DailyReward.h"

namespace Template::Scripts::Bonus {

// The table of daily rewards.
struct DailyRewardConfig {
    std::vector<DailyReward> Rewards;
};

}  // namespace Template::Scripts::Bonus

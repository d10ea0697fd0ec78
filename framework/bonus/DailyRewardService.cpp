/*
 * Filters the reward table by the day number the detector gives for `now`. GetRewards hands out
 * copies and pays nothing; the caller pays them and then calls GotReward to record the claim.
 */
#include "framework/bonus/DailyRewardService.h"

#include <utility>

namespace Template::Scripts::Bonus {

DailyRewardService::DailyRewardService(Savable::SavableAPI& savable, std::uint16_t saveId,
                                       DailyRewardConfig config)
    : _detector(savable, saveId), _config(std::move(config)) {}

std::vector<DailyReward> DailyRewardService::GetRewards(TimeServices::DateTime now) {
    const int day = _detector.GetCurrentDay(now);
    std::vector<DailyReward> rewards;
    for (const DailyReward& reward : _config.Rewards) {
        // Equality, not a threshold: on day 3 a reward for day 2 is left out.
        if (reward.Day == day) {
            rewards.push_back(reward);
        }
    }
    return rewards;
}

void DailyRewardService::GotReward(TimeServices::DateTime now) {
    _detector.SetCurrentDay(now);
}

}  // namespace Template::Scripts::Bonus

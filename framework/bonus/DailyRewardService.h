#pragma once

#include <cstdint>
#include <vector>

#include "framework/bonus/DailyReward.h"
#include "framework/bonus/DailyRewardConfig.h"
#include "framework/time_services/DailyDetector.h"
#include "framework/time_services/DateTime.h"

namespace Template::Scripts::Bonus {

// Looks up the daily rewards due for the days since the last claim.
class DailyRewardService {
public:
    // The store must outlive the service.
    DailyRewardService(Savable::SavableAPI& savable, std::uint16_t saveId,
                       DailyRewardConfig config);

    // Every configured reward whose day equals the days since the last claim, in table order.
    [[nodiscard]] std::vector<DailyReward> GetRewards(TimeServices::DateTime now);
    // Records `now` as the moment of the last claim.
    void GotReward(TimeServices::DateTime now);

private:
    TimeServices::DailyDetector _detector;
    DailyRewardConfig _config;
};

}  // namespace Template::Scripts::Bonus

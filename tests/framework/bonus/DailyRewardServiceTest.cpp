/*
 * Checks which reward rows the service hands out for a given time after a claim. Both tests build
 * the service on a store over a MemoryFile, record a claim with GotReward and then call GetRewards
 * with times that lie whole days after it.
 */
#include "framework/bonus/DailyRewardService.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/WorkerPool.h"

#include "../time_services/MemoryFile.h"
#include "framework/savable/SavableAPI.h"

using Template::Scripts::Bonus::DailyReward;
using Template::Scripts::Bonus::DailyRewardService;
using Template::Scripts::Savable::SavableAPI;
using Template::Scripts::TimeServices::DateTime;
using TimeServicesTest::MemoryFile;

TEST(DailyRewardService, ReturnsTheRewardsOfTheDaysSinceTheLastClaimInTableOrder) {
    Engine::WorkerPool pool;
    const DailyReward first{1, 10, 0, 0};
    const DailyReward other{2, 20, 1, 0};
    const DailyReward second{1, 0, 5, 7};
    MemoryFile file;
    SavableAPI store({"rewards.save"}, file, {&pool});
    DailyRewardService service(store, 4, {{first, other, second}});
    const DateTime claim = DateTime::FromDate(2024, 6, 1, 9, 0, 0);
    service.GotReward(claim);
    // The first number of a row is matched with the days passed: day 1 takes both rows that start
    // with 1 and skips the 2 between them, and day 3 matches no row.
    EXPECT_EQ(service.GetRewards(claim.AddTicks(DateTime::TicksPerDay)),
              (std::vector<DailyReward>{first, second}));
    EXPECT_EQ(service.GetRewards(claim.AddTicks(2 * DateTime::TicksPerDay)),
              (std::vector<DailyReward>{other}));
    EXPECT_TRUE(service.GetRewards(claim.AddTicks(3 * DateTime::TicksPerDay)).empty());
}

TEST(DailyRewardService, CountsFromTheLatestClaim) {
    Engine::WorkerPool pool;
    const DailyReward dayOne{1, 10, 0, 0};
    MemoryFile file;
    SavableAPI store({"rewards.save"}, file, {&pool});
    DailyRewardService service(store, 4, {{dayOne}});
    const DateTime claim = DateTime::FromDate(2024, 6, 1, 9, 0, 0);
    service.GotReward(claim);
    const DateTime next = claim.AddTicks(DateTime::TicksPerDay);
    service.GotReward(next);
    // Zero days have passed since the newer claim. Counted from the older one this would be day 1
    // and dayOne would come back.
    EXPECT_TRUE(service.GetRewards(next).empty());
    EXPECT_EQ(service.GetRewards(next.AddTicks(DateTime::TicksPerDay)),
              (std::vector<DailyReward>{dayOne}));
}

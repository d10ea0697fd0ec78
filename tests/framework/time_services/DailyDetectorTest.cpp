/*
 * Checks a detector that stores the moment of a daily claim and gives the days passed since then,
 * using an in-memory file in place of a disk.
 */
#include "framework/time_services/DailyDetector.h"

#include <gtest/gtest.h>

#include "engine/platform/WorkerPool.h"

#include "MemoryFile.h"
#include "framework/savable/SavableAPI.h"

using Template::Scripts::Savable::SavableAPI;
using Template::Scripts::TimeServices::DailyDetector;
using Template::Scripts::TimeServices::DateTime;
using TimeServicesTest::MemoryFile;

TEST(DailyDetector, CountsWholeDaysSinceTheClaimWithHalvesToEven) {
    Engine::WorkerPool pool;
    struct Case {
        int hours;
        int days;
    };
    // Hours are divided by 24 and halves go to the even day: 12 h is 0.5 and gives 0, 36 h is 1.5
    // and gives 2, 60 h is 2.5 and gives 2. Times before the claim count down, so -13 h gives -1.
    const Case cases[] = {{0, 0},  {11, 0}, {12, 0},  {13, 1},   {36, 2},
                          {60, 2}, {84, 4}, {-12, 0}, {-13, -1}, {24 * 400, 400}};
    MemoryFile file;
    SavableAPI store({"daily.save"}, file, {&pool});
    DailyDetector detector(store, 9);
    const DateTime claim = DateTime::FromDate(2024, 3, 30, 20, 15, 0);
    detector.SetCurrentDay(claim);
    for (const Case& c : cases) {
        EXPECT_EQ(detector.GetCurrentDay(claim.AddTicks(c.hours * DateTime::TicksPerHour)), c.days)
            << c.hours << " hours";
    }
}

TEST(DailyDetector, GivesDayZeroBeforeTheFirstClaim) {
    Engine::WorkerPool pool;
    MemoryFile file;
    SavableAPI store({"daily.save"}, file, {&pool});
    DailyDetector detector(store, 9);
    // With nothing stored, the result is 0 and not a count from some default date.
    EXPECT_EQ(detector.GetCurrentDay(DateTime::FromDate(2024, 3, 30)), 0);
}

TEST(DailyDetector, KeepsTheClaimInTheStore) {
    Engine::WorkerPool pool;
    MemoryFile file;
    const DateTime claim = DateTime::FromDate(2024, 3, 30, 8, 0, 0);
    {
        SavableAPI store({"daily.save"}, file, {&pool});
        // Detector and store both end with this block, so the claim can reach the second store
        // only through the file.
        DailyDetector(store, 9).SetCurrentDay(claim);
    }
    SavableAPI reopened({"daily.save"}, file, {&pool});
    DailyDetector detector(reopened, 9);
    EXPECT_EQ(detector.GetCurrentDay(claim.AddTicks(3 * DateTime::TicksPerDay)), 3);
}

/*
 * Pins the tick count to known dates, its limits to the calendar, and the device clock to the
 * system's universal time. A tick is 100 nanoseconds.
 */
#include "framework/time_services/DateTime.h"

#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "framework/time_services/LocalClock.h"

using Template::Scripts::TimeServices::DateTime;
using Template::Scripts::TimeServices::LocalClock;

TEST(DateTime, CountsTicksFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).GetTicks(), 0);
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).GetTicks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromDate(2024, 2, 29, 13, 30, 15).GetTicks(), 638'448'102'150'000'000);
    // The last second of year 9999 plus 9,999,999 ticks is one tick short of the next second,
    // which makes it the largest valid value.
    EXPECT_EQ(DateTime::FromDate(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999).GetTicks(),
              DateTime::MaxTicks);
}

TEST(DateTime, StaysWithinTheCalendar) {
    // Values outside the range are clamped, not wrapped or refused; IsValidTicks is how a caller
    // tells them apart beforehand.
    EXPECT_EQ(DateTime(-5).GetTicks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).AddTicks(1).GetTicks(), DateTime::MaxTicks);
    EXPECT_FALSE(DateTime::IsValidTicks(-1));
    EXPECT_FALSE(DateTime::IsValidTicks(DateTime::MaxTicks + 1));
}

TEST(LocalClock, ReadsTheDeviceTimeWithinAZoneOffsetOfUniversalTime) {
    // Ten ticks make a microsecond, hence the factor of 10.
    const auto unixTicks = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count() *
                           10;
    const std::int64_t universal = DateTime::FromDate(1970, 1, 1).GetTicks() + unixTicks;
    const std::int64_t offset = LocalClock::GetDevice().GetNow().GetTicks() - universal;
    // Zone offsets reach 14 hours, so 15 leaves room for the moment between the two readings.
    EXPECT_LE(offset < 0 ? -offset : offset, 15 * DateTime::TicksPerHour);
}

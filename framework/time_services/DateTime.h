/*
 * Holds a calendar moment as a single tick count, so ordering two moments and taking the time
 * between them is plain integer arithmetic. FromDate turns calendar fields into ticks and AddTicks
 * moves a moment; both end in the clamping constructor, which keeps _ticks between 0 and MaxTicks.
 * Code that reads a raw count from the store asks IsValidTicks first, because clamping would hide
 * a bad count.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace Template::Scripts::TimeServices {

// A moment of the device's local time, counted in 100-nanosecond ticks since 0001-01-01 00:00.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerHour = 3600 * TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    // The last tick of 9999-12-31.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() noexcept = default;
    // Ticks outside 0 to MaxTicks are clamped into the calendar.
    constexpr explicit DateTime(std::int64_t ticks) noexcept
        : _ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}

    [[nodiscard]] static constexpr DateTime FromDate(int year, unsigned month, unsigned day,
                                                     int hour = 0, int minute = 0,
                                                     int second = 0) noexcept {
        using namespace std::chrono;
        // Shifts the origin from 1970-01-01, where sys_days counts from, to 0001-01-01: 1970-01-02
        // gives 1 + 719,162 = 719,163 days.
        constexpr std::int64_t kDaysBefore1970 = 719'162;
        const std::int64_t days =
            sys_days(std::chrono::year(year) / month / day).time_since_epoch().count() +
            kDaysBefore1970;
        return DateTime(days * TicksPerDay +
                        (std::int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond);
    }

    [[nodiscard]] static constexpr bool IsValidTicks(std::int64_t ticks) noexcept {
        return ticks >= 0 && ticks <= MaxTicks;
    }

    [[nodiscard]] constexpr std::int64_t GetTicks() const noexcept { return _ticks; }
    // The sum is formed before the constructor clamps it, so it has to fit in 64 bits; going back
    // past tick 0 gives tick 0.
    [[nodiscard]] constexpr DateTime AddTicks(std::int64_t ticks) const noexcept {
        return DateTime(_ticks + ticks);
    }

    friend constexpr bool operator==(DateTime, DateTime) noexcept = default;
    friend constexpr auto operator<=>(DateTime, DateTime) noexcept = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace Template::Scripts::TimeServices

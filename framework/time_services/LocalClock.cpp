/*
 * Splits the system time into whole seconds and a remainder, converts the seconds to local
 * calendar fields and adds the remainder back as ticks.
 */
#include "framework/time_services/LocalClock.h"

#include <chrono>
#include <ctime>

namespace Template::Scripts::TimeServices {

DateTime LocalClock::GetNow() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Rounded down, so the remainder is never negative: 12.3456789 s gives 12 s and 3,456,789
    // ticks.
    const auto seconds = floor<std::chrono::seconds>(now);
    const std::time_t time = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    const auto fraction =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(now - seconds);
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    return DateTime::FromDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                              static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min,
                              local.tm_sec)
        .AddTicks(fraction.count());
}

const LocalClock& LocalClock::GetDevice() noexcept {
    static const LocalClock clock;
    return clock;
}

}  // namespace Template::Scripts::TimeServices

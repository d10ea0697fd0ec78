/*
 * Gives tests exact control over the gaps in time that code reading an IClock sees, by shifting or
 * replacing the moment it returns.
 */
#pragma once

#include <cstdint>

#include "framework/time_services/IClock.h"

namespace TimeServicesTest {

// A clock that moves only when a test moves it.
class ManualClock final : public Template::Scripts::TimeServices::IClock {
public:
    explicit ManualClock(Template::Scripts::TimeServices::DateTime start) : _now(start) {}

    [[nodiscard]] Template::Scripts::TimeServices::DateTime GetNow() const override { return _now; }
    void AdvanceSeconds(double seconds) {
        // The cast drops any part of a tick. 0.5 seconds adds 5,000,000 ticks, and a negative
        // count moves the clock back.
        _now = _now.AddTicks(static_cast<std::int64_t>(
            seconds * Template::Scripts::TimeServices::DateTime::TicksPerSecond));
    }
    void Set(Template::Scripts::TimeServices::DateTime now) { _now = now; }

private:
    Template::Scripts::TimeServices::DateTime _now;
};

}  // namespace TimeServicesTest

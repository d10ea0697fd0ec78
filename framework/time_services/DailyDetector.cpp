#include "framework/time_services/DailyDetector.h"

#include <cmath>

#include "framework/savable/SavableAPI.h"

namespace Template::Scripts::TimeServices {

DailyDetector::DailyDetector(Savable::SavableAPI& savable, std::uint16_t saveId) noexcept
    : _savable(savable), _saveId(saveId) {}

int DailyDetector::GetCurrentDay(DateTime now) {
    const std::int64_t stored = _savable.GetLong(_saveId, now.GetTicks());
    // A value that is no moment of the calendar reads like an empty store: as now.
    const std::int64_t last = DateTime::IsValidTicks(stored) ? stored : now.GetTicks();
    const auto days = static_cast<float>(static_cast<double>(now.GetTicks() - last) /
                                         static_cast<double>(DateTime::TicksPerDay));
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(days));
}

void DailyDetector::SetCurrentDay(DateTime now) {
    _savable.SaveLong(_saveId, now.GetTicks());
}

}  // namespace Template::Scripts::TimeServices

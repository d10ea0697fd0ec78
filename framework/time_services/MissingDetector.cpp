#include "framework/time_services/MissingDetector.h"

#include <algorithm>

#include "framework/savable/SavableAPI.h"

namespace Template::Scripts::TimeServices {

MissingDetector::MissingDetector(Savable::SavableAPI& savableApi, TimeService& timeService,
                                 std::uint16_t saveId, const IClock& clock)
    : _savableApi(savableApi), _timeService(timeService.Watch()), _id(saveId), _clock(clock) {
    timeService.Register(*this);
}

// The service would otherwise keep calling a destroyed detector; a service that is gone already
// calls nobody.
MissingDetector::~MissingDetector() {
    if (const auto service = _timeService.lock()) {
        (*service)->UnRegister(*this);
    }
}

void MissingDetector::Register(IMissingHandler& handler) {
    _list.push_back(&handler);
}

void MissingDetector::UnRegister(IMissingHandler& handler) {
    const auto found = std::find(_list.begin(), _list.end(), &handler);
    if (found != _list.end()) {
        _list.erase(found);
    }
}

void MissingDetector::OnUpdate(float& /*deltaTime*/) {
    const DateTime now = _clock.GetNow();
    const std::int64_t stored = _savableApi.GetLong(_id, now.GetTicks());
    // A value that is no moment of the calendar reads like an empty store: as now.
    const std::int64_t last = DateTime::IsValidTicks(stored) ? stored : now.GetTicks();
    const double missing =
        static_cast<double>(now.GetTicks() - last) / static_cast<double>(DateTime::TicksPerSecond);
    if (missing > 1.0) {
        FireMissingEvent(missing);
    }
    _savableApi.SaveLong(_id, now.GetTicks());
}

void MissingDetector::FireMissingEvent(double secondsMissing) {
    // Indexed, with the length read at every step, because handlers may register or unregister.
    for (std::size_t i = 0; i < _list.size(); ++i) {
        _list[i]->OnMissing(secondsMissing);
    }
}

}  // namespace Template::Scripts::TimeServices

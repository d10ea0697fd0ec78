/*
 * Each Update hands the clock's frame delta to the service, which runs its updaters.
 */
#include "framework/time_services/TimeServiceMono.h"

#include "engine/core/Time.h"

namespace Template::Scripts::TimeServices {

void TimeServiceMono::Update() {
    _timeService.UpdateFromMono(GetServices().GetClock().GetDeltaTime());
}

}  // namespace Template::Scripts::TimeServices

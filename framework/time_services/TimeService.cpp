#include "framework/time_services/TimeService.h"

#include <algorithm>

namespace Template::Scripts::TimeServices {

void TimeService::Register(IUpdater& updater) {
    _list.push_back(&updater);
}

void TimeService::UnRegister(IUpdater& updater) {
    const auto found = std::find(_list.begin(), _list.end(), &updater);
    if (found != _list.end()) {
        _list.erase(found);
    }
}

void TimeService::UpdateFromMono(float deltaTime) {
    float delta = deltaTime;
    // Indexed, with the length read at every step, because updaters may register or unregister
    // during the pass.
    for (std::size_t i = 0; i < _list.size(); ++i) {
        _list[i]->OnUpdate(delta);
    }
}

}  // namespace Template::Scripts::TimeServices

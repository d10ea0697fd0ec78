#pragma once

#include <vector>

#include "framework/time_services/IUpdater.h"

namespace Template::Scripts::TimeServices {

// Runs its updaters once a frame in registration order. It does not own them: each updater must
// be unregistered before it is destroyed.
class TimeService {
public:
    TimeService() = default;
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    void Register(IUpdater& updater);
    // Removes the first registration of `updater`, if any.
    void UnRegister(IUpdater& updater);
    // Updaters registered during the pass run in the same pass.
    void UpdateFromMono(float deltaTime);

private:
    std::vector<IUpdater*> _list;
};

}  // namespace Template::Scripts::TimeServices

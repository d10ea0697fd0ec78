#pragma once

#include <memory>
#include <vector>

#include "framework/time_services/IUpdater.h"

namespace Template::Scripts::TimeServices {

// Runs its updaters once a frame in registration order. It does not own them: each updater must
// be unregistered before it is destroyed.
class TimeService {
public:
    TimeService() : _self(std::make_shared<TimeService* const>(this)) {}
    TimeService(const TimeService&) = delete;
    TimeService& operator=(const TimeService&) = delete;

    void Register(IUpdater& updater);
    // Removes the first registration of `updater`, if any.
    void UnRegister(IUpdater& updater);
    // Updaters registered during the pass run in the same pass.
    void UpdateFromMono(float deltaTime);

    // A reference that reads as expired once this service is destroyed, for updaters that must
    // leave it on their own destruction whichever of the two goes first.
    [[nodiscard]] std::weak_ptr<TimeService* const> Watch() const noexcept { return _self; }

private:
    std::vector<IUpdater*> _list;
    std::shared_ptr<TimeService* const> _self;
};

}  // namespace Template::Scripts::TimeServices

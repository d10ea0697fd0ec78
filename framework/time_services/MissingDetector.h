#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/time_services/IClock.h"
#include "framework/time_services/IMissingHandler.h"
#include "framework/time_services/IUpdater.h"
#include "framework/time_services/LocalClock.h"
#include "framework/time_services/TimeService.h"

namespace Template::Scripts::Savable {
class SavableAPI;
}

namespace Template::Scripts::TimeServices {

// Tells its handlers how long the game was away: the gap since its previous frame, when over a
// second. The moment of the last frame is kept in the store, so closing the game counts too.
class MissingDetector final : public IUpdater {
public:
    // Joins `timeService` until destroyed; the store and the clock must outlive it. The service
    // may go first, as it does when its scene is torn down before the detector's owner.
    MissingDetector(Savable::SavableAPI& savableApi, TimeService& timeService, std::uint16_t saveId,
                    const IClock& clock = LocalClock::GetDevice());
    ~MissingDetector() override;
    MissingDetector(const MissingDetector&) = delete;
    MissingDetector& operator=(const MissingDetector&) = delete;

    void Register(IMissingHandler& handler);
    // Removes the first registration of `handler`, if any.
    void UnRegister(IMissingHandler& handler);

    void OnUpdate(float& deltaTime) override;
    void FireMissingEvent(double secondsMissing);

private:
    Savable::SavableAPI& _savableApi;
    std::weak_ptr<TimeService* const> _timeService;
    std::uint16_t _id;
    const IClock& _clock;
    std::vector<IMissingHandler*> _list;
};

}  // namespace Template::Scripts::TimeServices

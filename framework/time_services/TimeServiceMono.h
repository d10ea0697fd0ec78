#pragma once

#include "engine/core/Behaviour.h"
#include "framework/time_services/IUpdater.h"
#include "framework/time_services/TimeService.h"

namespace Template::Scripts::TimeServices {

// Drives a TimeService from the scene: one update pass per frame with the frame's delta time.
class TimeServiceMono : public Engine::Behaviour {
public:
    void Register(IUpdater& updater) { _timeService.Register(updater); }
    void UnRegister(IUpdater& updater) { _timeService.UnRegister(updater); }
    // For composers that join a MissingDetector to this scene's frames.
    [[nodiscard]] TimeService& GetService() noexcept { return _timeService; }

    void Update() override;

private:
    TimeService _timeService;
};

}  // namespace Template::Scripts::TimeServices

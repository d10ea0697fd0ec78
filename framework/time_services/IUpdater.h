#pragma once

namespace Template::Scripts::TimeServices {

// Called once per frame by a TimeService.
class IUpdater {
public:
    virtual ~IUpdater() = default;
    // The frame's delta in seconds; an updater may change what later updaters of the frame see.
    virtual void OnUpdate(float& deltaTime) = 0;
};

}  // namespace Template::Scripts::TimeServices

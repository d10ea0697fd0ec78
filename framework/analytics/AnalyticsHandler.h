#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/analytics/IAnalytics.h"

namespace Template::Scripts::Analytics {

// The one place where the game reports level events; a level failure is reported once per attempt.
class AnalyticsHandler : public Engine::Behaviour {
public:
    // The provider exists from here on, before any other component can reach this one.
    AnalyticsHandler();

    void LevelStart(int index);
    void LevelFinish(int index);
    void Restart(int index);
    // Dropped while a failure is already reported and no start, finish or restart followed it.
    void LevelFail(int index);
    void CustomEvent(const std::string& id);

private:
    std::unique_ptr<IAnalytics> _provider;
    bool _wasSentFail = false;
};

}  // namespace Template::Scripts::Analytics

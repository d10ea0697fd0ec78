#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/analytics/IAnalytics.h"

namespace Template::Scripts::Analytics {

// The one place where the game reports level events; a level failure is reported once per attempt.
class AnalyticsHandler : public Engine::Behaviour {
public:
    // The provider, on its run's analytics SDK, is made as the handler wakes, or at its first
    // report if another component reaches it before that.
    void Awake() override;

    void LevelStart(int index);
    void LevelFinish(int index);
    void Restart(int index);
    // Dropped while a failure is already reported and no start, finish or restart followed it.
    void LevelFail(int index);
    void CustomEvent(const std::string& id);

private:
    IAnalytics& GetProvider();

    std::unique_ptr<IAnalytics> _provider;
    bool _wasSentFail = false;
};

}  // namespace Template::Scripts::Analytics

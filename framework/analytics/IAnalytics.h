#pragma once

#include <string>

namespace Template::Scripts::Analytics {

// A provider of level and custom events behind AnalyticsHandler.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void CustomEvent(const std::string& id) = 0;
    virtual void LevelStart(int index) = 0;
    virtual void LevelFinish(int index) = 0;
    virtual void FailLevel(int level) = 0;
    virtual void Restart(int level) = 0;
};

}  // namespace Template::Scripts::Analytics

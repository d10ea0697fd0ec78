#pragma once

#include <string>

#include "engine/platform/IAnalyticsSdk.h"
#include "framework/analytics/IAnalytics.h"

namespace Template::Scripts::Analytics {

// Turns level and custom events into app events of the analytics SDK.
class VantorStudioProviderV2 final : public IAnalytics {
public:
    // Initialises the SDK unless it already is.
    explicit VantorStudioProviderV2(Engine::IAnalyticsSdk& sdk);

    void CustomEvent(const std::string& id) override;
    void LevelStart(int index) override;
    void LevelFinish(int index) override;
    void FailLevel(int level) override;
    void Restart(int level) override;

    // An app event named `type` with the level as its value and as its "level" parameter.
    void LogLevelImp(const std::string& type, int level);
    // No advert SDK stands behind this provider.
    void ShowAd() noexcept {}

private:
    Engine::IAnalyticsSdk* _sdk;
};

}  // namespace Template::Scripts::Analytics

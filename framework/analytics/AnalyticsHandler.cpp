/*
 * Forwards level and custom events to a single provider made on first use, and holds back repeated
 * failures. The flag _wasSentFail is set by a failure and cleared by a start, finish or restart:
 * fail, fail, restart, fail sends two failures.
 */
#include "framework/analytics/AnalyticsHandler.h"

#include "engine/platform/AnalyticsSdk.h"
#include "framework/analytics/VantorStudioProviderV2.h"

namespace Template::Scripts::Analytics {

void AnalyticsHandler::Awake() {
    (void)GetProvider();
}

IAnalytics& AnalyticsHandler::GetProvider() {
    if (!_provider) {
        _provider =
            std::make_unique<VantorStudioProviderV2>(GetServices().Get<Engine::AnalyticsSdk>());
    }
    return *_provider;
}

void AnalyticsHandler::LevelStart(int index) {
    GetProvider().LevelStart(index);
    _wasSentFail = false;
}

void AnalyticsHandler::LevelFinish(int index) {
    GetProvider().LevelFinish(index);
    _wasSentFail = false;
}

void AnalyticsHandler::Restart(int index) {
    GetProvider().Restart(index);
    _wasSentFail = false;
}

void AnalyticsHandler::LevelFail(int index) {
    if (_wasSentFail) {
        return;
    }
    // Set before the send, so a failure reported again from within the provider call is dropped
    // too.
    _wasSentFail = true;
    GetProvider().FailLevel(index);
}

void AnalyticsHandler::CustomEvent(const std::string& id) {
    GetProvider().CustomEvent(id);
}

}  // namespace Template::Scripts::Analytics

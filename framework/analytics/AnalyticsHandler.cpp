/*
 * Forwards level events to one provider and holds back repeated level failures with a single flag.
 * A start, finish or restart clears the flag; custom events leave it alone.
 */
#include "framework/analytics/AnalyticsHandler.h"

#include "framework/analytics/VantorStudioProviderV2.h"

namespace Template::Scripts::Analytics {

AnalyticsHandler::AnalyticsHandler() : _provider(std::make_unique<VantorStudioProviderV2>()) {}

void AnalyticsHandler::LevelStart(int index) {
    _provider->LevelStart(index);
    _wasSentFail = false;
}

void AnalyticsHandler::LevelFinish(int index) {
    _provider->LevelFinish(index);
    _wasSentFail = false;
}

void AnalyticsHandler::Restart(int index) {
    _provider->Restart(index);
    _wasSentFail = false;
}

void AnalyticsHandler::LevelFail(int index) {
    if (_wasSentFail) {
        return;
    }
    // Set before the call, so a failure raised from within the provider is dropped too.
    _wasSentFail = true;
    _provider->FailLevel(index);
}

void AnalyticsHandler::CustomEvent(const std::string& id) {
    _provider->CustomEvent(id);
}

}  // namespace Template::Scripts::Analytics

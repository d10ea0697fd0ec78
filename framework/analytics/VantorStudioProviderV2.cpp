/*
 * Turns level and custom events into LogAppEvent calls on an SDK it borrows, which must therefore
 * outlive it. The four level methods differ only in the event name they pass to LogLevelImp.
 */
#include "framework/analytics/VantorStudioProviderV2.h"

namespace Template::Scripts::Analytics {

VantorStudioProviderV2::VantorStudioProviderV2(Engine::IAnalyticsSdk& sdk) : _sdk(&sdk) {
    if (!_sdk->IsInitialized()) {
        _sdk->Init({}, {});
    }
}

void VantorStudioProviderV2::CustomEvent(const std::string& id) {
    // Custom events share one event name and the value 1; the id travels only in "param".
    _sdk->LogAppEvent(Engine::IAnalyticsSdk::SpentCreditsEvent, 1.0f, {{"param", id}});
}

void VantorStudioProviderV2::LevelStart(int index) {
    LogLevelImp("level_start", index);
}

void VantorStudioProviderV2::LevelFinish(int index) {
    LogLevelImp("level_finish", index);
}

void VantorStudioProviderV2::FailLevel(int level) {
    LogLevelImp("level_fail", level);
}

void VantorStudioProviderV2::Restart(int level) {
    LogLevelImp("level_restart", level);
}

void VantorStudioProviderV2::LogLevelImp(const std::string& type, int level) {
    // The float value is exact for levels up to 16777216.
    _sdk->LogAppEvent(type, static_cast<float>(level), {{"level", level}});
}

}  // namespace Template::Scripts::Analytics

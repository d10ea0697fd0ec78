/*
 * Turns each SDK call into an event in the log, with no other processing beyond running the
 * completion callback.
 */
#include "engine/platform/AnalyticsSdk.h"

#include <string>
#include <utility>

#include "engine/core/RuntimeServices.h"

namespace Engine {

AnalyticsSdk::AnalyticsSdk(RuntimeServices& services) : _log(services, "analytics", LogFileName) {}

void AnalyticsSdk::Init(InitCallback onInitComplete, VisibilityCallback onVisibilityChange) {
    // The flag and the event come before the callback, so code run by it sees the SDK as
    // initialised and its own events follow "init".
    _initialized = true;
    // Records only whether each callback was given, as 1 or 0.
    _log.Append({"init",
                 {},
                 std::nullopt,
                 {{"on_init_complete", onInitComplete ? 1 : 0},
                  {"on_visibility_change", onVisibilityChange ? 1 : 0}}});
    if (onInitComplete) {
        onInitComplete();
    }
}

void AnalyticsSdk::ActivateApp() {
    _log.Append({"activate_app", {}, std::nullopt, {}});
}

void AnalyticsSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                               const SdkParameters& parameters) {
    _log.Append({"app_event", std::string(name), valueToSum, parameters});
}

void AnalyticsSdk::Reset() noexcept {
    _initialized = false;
    _log.Clear();
}

}  // namespace Engine

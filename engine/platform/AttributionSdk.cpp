/*
 * Records attribution calls as events in a log and guards the start, which succeeds once until
 * Reset. Start checks its input, masks the token, appends the event and then writes a console
 * message if the log level allows it.
 */
#include "engine/platform/AttributionSdk.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RuntimeServices.h"
#include "engine/platform/AttributionSettings.h"

namespace Engine {

AttributionSdk::AttributionSdk(RuntimeServices& services)
    : _log(services, "attribution", LogFileName) {}

void AttributionSdk::Start(const AttributionConfig& config) {
    if (_started) {
        Log::Warning("the attribution SDK is already started");
        return;
    }
    // A refused start leaves the flag unset and appends no event, so a later call with a token can
    // still succeed.
    if (config.appToken.empty()) {
        Log::Error("the attribution SDK cannot start without an app token");
        return;
    }
    _started = true;
    // Both the event and the message below use this masked form, never the raw token.
    const std::string token = AttributionSettings::Mask(config.appToken);
    _log.Append({"start",
                 {},
                 std::nullopt,
                 {{"app_token", token},
                  {"environment", std::string(Name(config.environment))},
                  {"log_level", std::string(Name(config.logLevel))},
                  {"allow_suppress_log_level", config.allowSuppressLogLevel ? 1 : 0},
                  {"send_in_background", config.sendInBackground ? 1 : 0}}});

    // The event above keeps the level as requested; the fallback affects only the message.
    AttributionLogLevel level = config.logLevel;
    if (level == AttributionLogLevel::Suppress && !config.allowSuppressLogLevel) {
        level = AttributionLogLevel::Info;
    }
    // Relies on the enumerators running from most to least talkative. Info passes and Warn does
    // not; Suppress stays silent with permission, but without it becomes Info and the message
    // appears.
    if (level <= AttributionLogLevel::Info) {
        Log::Info("attribution SDK started (" + std::string(Name(config.environment)) +
                  ", app token " + token + ")");
    }
}

// Recorded whether or not the SDK has been started.
void AttributionSdk::OnComponentAdded(std::string_view objectName) {
    _log.Append({"component_added", {}, std::nullopt, {{"object", std::string(objectName)}}});
}

void AttributionSdk::Reset() noexcept {
    _started = false;
    _log.Clear();
}

std::string_view AttributionSdk::Name(AttributionEnvironment environment) noexcept {
    switch (environment) {
        case AttributionEnvironment::Sandbox:
            return "sandbox";
        case AttributionEnvironment::Production:
            return "production";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

std::string_view AttributionSdk::Name(AttributionLogLevel level) noexcept {
    switch (level) {
        case AttributionLogLevel::Verbose:
            return "verbose";
        case AttributionLogLevel::Debug:
            return "debug";
        case AttributionLogLevel::Info:
            return "info";
        case AttributionLogLevel::Warn:
            return "warn";
        case AttributionLogLevel::Error:
            return "error";
        case AttributionLogLevel::Assert:
            return "assert";
        case AttributionLogLevel::Suppress:
            return "suppress";
    }
    return "unknown";
}

}  // namespace Engine

#pragma once

#include <string>
#include <utility>

namespace Engine {

enum class AttributionEnvironment { Sandbox, Production };

enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// How the attribution SDK is to be started. The app token is a secret of the publisher account:
// it is handed to the SDK and never logged in the clear.
struct AttributionConfig {
    AttributionConfig(std::string appToken, AttributionEnvironment environment,
                      bool allowSuppressLogLevel = false)
        : appToken(std::move(appToken)),
          environment(environment),
          allowSuppressLogLevel(allowSuppressLogLevel) {}

    std::string appToken;
    AttributionEnvironment environment;
    // Without this permission a Suppress log level falls back to Info.
    bool allowSuppressLogLevel;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
};

}  // namespace Engine

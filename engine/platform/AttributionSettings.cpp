#include "engine/platform/AttributionSettings.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace Engine {
namespace {

std::optional<std::string>& SetToken() {
    static std::optional<std::string> token;
    return token;
}

}  // namespace

std::string AttributionSettings::GetAppToken() {
    if (SetToken()) {
        return *SetToken();
    }
    if (const char* fromEnvironment = std::getenv(AppTokenVariable);
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return std::string(DefaultAppToken);
}

void AttributionSettings::SetAppToken(std::string token) {
    SetToken() = std::move(token);
}

void AttributionSettings::ResetAppToken() noexcept {
    SetToken().reset();
}

std::string AttributionSettings::Mask(std::string_view token) {
    // Short tokens would be all but given away by their first characters.
    constexpr std::size_t shownCharacters = 2;
    constexpr std::size_t shortestShown = 5;
    std::string masked;
    if (token.size() >= shortestShown) {
        masked = token.substr(0, shownCharacters);
    }
    masked += "…(" + std::to_string(token.size()) + ")";
    return masked;
}

}  // namespace Engine

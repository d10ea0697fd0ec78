/*
 * Picks the app token from three sources in order of precedence and masks tokens for logging. The
 * override lives in one process-wide optional that is read and written without a lock.
 */
#include "engine/platform/AttributionSettings.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

std::optional<std::string>& SetToken() {
    static std::optional<std::string> token;
    return token;
}

}  // namespace

std::string AttributionSettings::GetAppToken() {
    // Tests whether a token was set, not whether it has text: an empty one still wins over the
    // environment, and AttributionSdk::Start then refuses it.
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
    const std::size_t length = Utf8::CountCharacters(token);
    std::string masked;
    // Five characters show two and hide three; four give only "…(4)".
    if (length >= shortestShown) {
        masked = Utf8::CutToCharacters(token, shownCharacters);
    }
    masked += "…(" + std::to_string(length) + ")";
    return masked;
}

}  // namespace Engine

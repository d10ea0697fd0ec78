#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The app token the game starts the attribution SDK with. Start-up code reads it here; a build or
// a test may put another in its place, and the environment variable WALLSMASH_ATTRIBUTION_TOKEN,
// when set and not empty, overrides the built-in default.
class AttributionSettings {
public:
    AttributionSettings() = delete;

    static constexpr std::string_view DefaultAppToken = "k7tmw2qpzr5n";
    static constexpr const char* AppTokenVariable = "WALLSMASH_ATTRIBUTION_TOKEN";

    // The token set by SetAppToken, else the environment's, else the default.
    [[nodiscard]] static std::string GetAppToken();
    static void SetAppToken(std::string token);
    // Forgets a token set by SetAppToken.
    static void ResetAppToken() noexcept;

    // The token as it may appear in logs: its first two characters, "…" and its length in
    // characters, e.g. "k7…(12)"; tokens of four characters or fewer show none of them.
    [[nodiscard]] static std::string Mask(std::string_view token);
};

}  // namespace Engine

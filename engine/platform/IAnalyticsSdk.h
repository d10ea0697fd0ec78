#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/SdkCall.h"

namespace Engine {

// The analytics SDK as the game sees it: initialisation, the app-activation notice and app events.
class IAnalyticsSdk {
public:
    // The name of the SDK's predefined spent-credits app event.
    static constexpr std::string_view SpentCreditsEvent = "spent_credits";

    using InitCallback = std::function<void()>;
    // Told whether the game is shown (true) or hidden behind the SDK's own views (false).
    using VisibilityCallback = std::function<void(bool)>;

    virtual ~IAnalyticsSdk() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Either callback may be empty.
    virtual void Init(InitCallback onInitComplete, VisibilityCallback onVisibilityChange) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const SdkParameters& parameters) = 0;
};

}  // namespace Engine

#pragma once

#include <utility>

#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/SdkEventLog.h"

namespace Engine {

// Our analytics SDK layer: keeps every call in its event log ("analytics-events.jsonl"), calls
// "init", "activate_app" and "app_event". Main thread only.
class AnalyticsSdk final : public IAnalyticsSdk {
public:
    static constexpr const char* LogFileName = "analytics-events.jsonl";

    // One a run: `services.Get<AnalyticsSdk>()`; it outlives scenes.
    explicit AnalyticsSdk(RuntimeServices& services);

    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    // Completes at once: the completion callback runs inside this call. The game is never hidden,
    // so the visibility callback is never called.
    void Init(InitCallback onInitComplete, VisibilityCallback onVisibilityChange) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const SdkParameters& parameters) override;

    [[nodiscard]] const SdkEventLog& GetLog() const noexcept { return _log; }
    [[nodiscard]] SdkEventLog& GetLog() noexcept { return _log; }
    void SetListener(SdkListener listener) { _log.SetListener(std::move(listener)); }
    // Back to the state of a fresh start: not initialised, no calls in memory, no listener.
    void Reset() noexcept;

private:
    SdkEventLog _log;
    bool _initialized = false;
};

}  // namespace Engine

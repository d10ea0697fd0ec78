#pragma once

#include <string_view>
#include <utility>

#include "engine/platform/IAttributionSdk.h"
#include "engine/platform/SdkEventLog.h"

namespace Engine {

// Our attribution SDK layer: keeps every call in its event log ("attribution-events.jsonl"), calls
// "component_added" and "start", with the app token masked. Main thread only.
class AttributionSdk final : public IAttributionSdk {
public:
    static constexpr const char* LogFileName = "attribution-events.jsonl";

    // One a run: `services.Get<AttributionSdk>()`; it outlives scenes.
    explicit AttributionSdk(RuntimeServices& services);

    // A second start is ignored with a warning; an empty token is refused with an error.
    void Start(const AttributionConfig& config) override;
    [[nodiscard]] bool IsStarted() const override { return _started; }
    // Told by the SDK's scene component when it is added to an object.
    void OnComponentAdded(std::string_view objectName);

    [[nodiscard]] const SdkEventLog& GetLog() const noexcept { return _log; }
    [[nodiscard]] SdkEventLog& GetLog() noexcept { return _log; }
    void SetListener(SdkListener listener) { _log.SetListener(std::move(listener)); }
    // Back to the state of a fresh start: not started, no calls in memory, no listener.
    void Reset() noexcept;

    [[nodiscard]] static std::string_view Name(AttributionEnvironment environment) noexcept;
    [[nodiscard]] static std::string_view Name(AttributionLogLevel level) noexcept;

private:
    SdkEventLog _log;
    bool _started = false;
};

}  // namespace Engine

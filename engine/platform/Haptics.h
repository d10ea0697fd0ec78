#pragma once

#include <memory>
#include <vector>

#include "engine/platform/HapticDevice.h"
#include "engine/platform/HapticType.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/PlayedHaptic.h"

namespace Engine {

class RuntimeServices;
struct ScreenState;

// Plays one transient haptic per call and records the calls (the latest 1024), played or not, for
// tests and tools.
// A desktop has no haptic hardware: there a call is recorded with onDevice false and nothing plays.
// On a phone the call goes to the device (a silent one until the game plugs in the hardware) and
// is recorded with onDevice true. One a run (`services.Get<Haptics>()`), which tells it the kind
// of device. Used from the game's thread only.
class Haptics final : public IHaptics {
public:
    explicit Haptics(RuntimeServices& services);
    Haptics(RuntimeServices& services, std::unique_ptr<HapticDevice> device);
    ~Haptics() override;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    void Play(HapticType type) override;

    [[nodiscard]] const std::vector<PlayedHaptic>& GetPlayed() const noexcept { return _played; }
    [[nodiscard]] std::vector<HapticType> GetPlayedTypes() const;
    void ClearPlayed() noexcept { _played.clear(); }

    void SetDevice(std::unique_ptr<HapticDevice> device);

private:
    const ScreenState* _screen;
    std::unique_ptr<HapticDevice> _device;
    std::vector<PlayedHaptic> _played;
};

}  // namespace Engine

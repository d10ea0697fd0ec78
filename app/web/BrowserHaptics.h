#pragma once
// A phone's vibration through the browser's navigator.vibrate, where the browser has it; the page
// keeps the pattern of each kind of haptic.

#include "engine/platform/HapticDevice.h"

namespace Wallsmash {

class BrowserHaptics final : public Engine::HapticDevice {
public:
    void Play(Engine::HapticType type) override;
};

}  // namespace Wallsmash

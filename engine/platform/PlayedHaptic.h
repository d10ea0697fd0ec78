#pragma once

#include "engine/platform/HapticType.h"

namespace Engine {

// One request to play a haptic, and whether a device was there to play it.
struct PlayedHaptic {
    HapticType type;
    bool onDevice;

    friend bool operator==(const PlayedHaptic&, const PlayedHaptic&) = default;
};

}  // namespace Engine

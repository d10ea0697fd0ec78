#pragma once

#include "engine/platform/HapticType.h"

namespace Engine {

// The vibration hardware of a phone; the windowed game plugs the real one in.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Play(HapticType type) = 0;
};

}  // namespace Engine

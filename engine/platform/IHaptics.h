#pragma once

#include "engine/platform/HapticType.h"

namespace Engine {

// What users of haptics see, so that tests can put haptics of their own in its place.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticType type) = 0;
};

}  // namespace Engine

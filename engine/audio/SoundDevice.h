#pragma once

#include "engine/audio/SoundRequest.h"

namespace Engine {

// Where sounds are heard: the windowed game plugs in its audio output; headless runs have none.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual void Play(const SoundRequest& request) = 0;
    virtual void StopLoop() = 0;
    virtual void StopAll() = 0;
};

}  // namespace Engine

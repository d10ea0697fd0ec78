#pragma once

#include "engine/audio/SoundRequest.h"

namespace Engine {

// What users of sound see, so that tests can put a player of their own in its place.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const SoundRequest& request) = 0;
    virtual void StopLoop() = 0;
    virtual void StopAll() = 0;
};

}  // namespace Engine

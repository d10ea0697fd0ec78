#pragma once

#include "engine/core/Behaviour.h"

namespace Project::Scripts::UI {

// A glow that bursts out of a grid cell when two weapons merge in it: its image, on the same
// object, grows and fades out, then hides.
class CellBurst : public Engine::Behaviour {
public:
    static constexpr float kFrom = 0.6f;
    static constexpr float kTo = 1.8f;
    static constexpr float kSeconds = 0.45f;
    static constexpr float kAlpha = 0.9f;

    void Play();
};

}  // namespace Project::Scripts::UI

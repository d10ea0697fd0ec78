#pragma once

#include "engine/core/Behaviour.h"

namespace Wallsmash {

// Shows the frame rate in the top left corner through the immediate-mode UI.
class FrameRateLabel : public Engine::Behaviour {
public:
    void Update() override;
    void OnGui() override;

private:
    // Frames and seconds since the shown figure was last renewed.
    int _frames = 0;
    float _seconds = 0.0f;
    float _shown = 0.0f;
    bool _settled = false;  // a full half second has been counted
};

}  // namespace Wallsmash

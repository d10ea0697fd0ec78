#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Shows the frame rate in the top left corner through the immediate-mode UI.
class FrameRateLabel : public Behaviour {
public:
    void Update() override;
    void OnGui() override;

private:
    float _smoothed = 0.0f;
};

}  // namespace Engine

#pragma once
// Where input comes from (SDL events, a script, a built-in player): asked once per frame, at the
// start of the frame, for what happened since the last frame.

#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"

namespace Engine {

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends this frame's events, in the order they happened; `clock` is the new frame's.
    virtual void Collect(const FrameClock& clock, std::vector<InputEvent>& events) = 0;
};

}  // namespace Engine

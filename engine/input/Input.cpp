/*
 * Runs the frame's input steps in order: collect events into a reused list, begin the state, apply
 * each event, end it; without a backend the steps still run, which clears the last frame's
 * presses.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace Engine {

const InputState& Input::GetState() const {
    return GetRuntime().GetServices().Get<InputState>();
}

void Input::OnFrameBegin() {
    RuntimeServices& services = GetRuntime().GetServices();
    const FrameClock& clock = services.GetClock();
    InputState& state = services.Get<InputState>();
    _events.clear();
    if (_backend) {
        _backend->Collect(clock, _events);
    }
    state.BeginFrame(clock.frameCount, services.GetScreen().IsPhone());
    for (const InputEvent& event : _events) {
        state.Apply(event);
    }
    state.EndFrame();
}

}  // namespace Engine

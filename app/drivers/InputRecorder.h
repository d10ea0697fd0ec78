#pragma once
// Writes down the input another backend gives, as an input script that replays it: one JSON line
// per pointer, wheel or key event, at the game time of the frame it came in.

#include <memory>
#include <ostream>

#include "engine/input/InputBackend.h"

namespace Wallsmash {

class InputRecorder final : public Engine::InputBackend {
public:
    InputRecorder(std::unique_ptr<Engine::InputBackend> inner, std::ostream& out);
    void Collect(const Engine::FrameClock& clock, std::vector<Engine::InputEvent>& events) override;

private:
    std::unique_ptr<Engine::InputBackend> _inner;
    std::ostream& _out;
};

}  // namespace Wallsmash

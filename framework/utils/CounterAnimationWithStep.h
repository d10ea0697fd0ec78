#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace Template::Scripts::Utils::Animation {

// A counter that would step a text from one number to another; it keeps its numbers and its text
// and does not animate yet.
class CounterAnimationWithStep {
public:
    CounterAnimationWithStep(int start, int end, int step, Engine::Handle<Engine::Text> text);

    // Does nothing.
    void UpdateStep();

    [[nodiscard]] int GetStart() const noexcept { return _start; }
    [[nodiscard]] int GetEnd() const noexcept { return _end; }
    // The step the counter was made with.
    [[nodiscard]] int GetTime() const noexcept { return _time; }
    [[nodiscard]] const Engine::Handle<Engine::Text>& GetText() const noexcept { return _text; }

private:
    int _start;
    int _end;
    int _time;
    std::string _builder;
    Engine::Handle<Engine::Text> _text;
};

}  // namespace Template::Scripts::Utils::Animation

/*
 * Stores a counter's numbers and text handle; the step goes into _time, and UpdateStep changes
 * nothing.
 */
#include "framework/utils/CounterAnimationWithStep.h"

#include <utility>

namespace Template::Scripts::Utils::Animation {

CounterAnimationWithStep::CounterAnimationWithStep(int start, int end, int step,
                                                   Engine::Handle<Engine::Text> text)
    : _start(start), _end(end), _time(step), _text(std::move(text)) {}

void CounterAnimationWithStep::UpdateStep() {}

}  // namespace Template::Scripts::Utils::Animation

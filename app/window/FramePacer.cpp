/*
 * Measures frame times and paces frames on SDL's performance counter, with a separate mark for
 * each, so that measuring does not move the beat.
 */
#include "app/window/FramePacer.h"

#include <SDL2/SDL.h>

namespace Wallsmash {

FramePacer::FramePacer()
    : _frequency(static_cast<double>(SDL_GetPerformanceFrequency())),
      _last(SDL_GetPerformanceCounter()),
      _nextFrame(_last) {}

float FramePacer::TakeElapsed() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - _last) / _frequency;
    _last = now;
    return static_cast<float>(seconds);
}

void FramePacer::WaitForBeat(int rate) {
    const auto period = static_cast<std::uint64_t>(_frequency / rate);
    _nextFrame += period;
    std::uint64_t current = SDL_GetPerformanceCounter();
    // More than one whole period late, the beat starts anew from now; a smaller delay is made up
    // by a shorter wait.
    if (current > _nextFrame + period) {
        _nextFrame = current;
    }
    while (current < _nextFrame) {
        const double ms = static_cast<double>(_nextFrame - current) * 1000.0 / _frequency;
        // Sleeps a millisecond short because SDL_Delay can overrun, then polls through the last
        // two.
        SDL_Delay(ms > 2.0 ? static_cast<Uint32>(ms - 1.0) : 0);
        current = SDL_GetPerformanceCounter();
    }
}

}  // namespace Wallsmash

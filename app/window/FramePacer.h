#pragma once
// The windowed game's clock: the real time between frames, and a steady beat for frames to
// start on.

#include <cstdint>

namespace Wallsmash {

class FramePacer {
public:
    FramePacer();

    // Real seconds since the last call (the first time: since the pacer was made).
    [[nodiscard]] float TakeElapsed();
    // Waits for the next beat of `rate` frames per second. A frame that ran late moves the beat,
    // not the frames after it.
    void WaitForBeat(int rate);

private:
    double _frequency;
    std::uint64_t _last;
    std::uint64_t _nextFrame;
};

}  // namespace Wallsmash

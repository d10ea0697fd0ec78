#pragma once
// The game's own work per frame, without drawing: a level played by the built-in player in a
// runtime with no renderer, its frames (input, fixed steps, updates, routines, tweens) timed at a
// fixed frame duration. The native benchmark and the web page time the same frames this way.

#include <cstdint>
#include <string>

namespace Wallsmash {

struct FrameWork {
    int frames = 0;
    double seconds = 0.0;  // wall-clock time of all the frames together
    std::string problem;   // why nothing was timed (the data cannot be loaded); empty when timed
};

// Opens the level at buildIndex and times that many frames of frameSeconds each.
[[nodiscard]] FrameWork MeasureFrameWork(const std::string& assets, int buildIndex, int frames,
                                         float frameSeconds = 1.0f / 60.0f, std::uint32_t seed = 0);

}  // namespace Wallsmash

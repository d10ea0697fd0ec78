#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// One decoded sound: mono 16-bit samples at their own rate (the game's are 22,050 Hz).
struct SoundClip {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
};

}  // namespace Engine

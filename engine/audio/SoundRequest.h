#pragma once

#include <string>

namespace Engine {

// One sound to start, by the name of its clip (its file name without ".wav").
struct SoundRequest {
    std::string name;
    float volume = 1.0f;
    float pitch = 1.0f;
    // The background loop: it plays until stopped, and a new loop replaces it.
    bool loop = false;

    friend bool operator==(const SoundRequest&, const SoundRequest&) = default;
};

}  // namespace Engine

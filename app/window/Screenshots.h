#pragma once
// The pictures a run of the windowed game was asked for: at game times, and of its last frame.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/window/GameOptions.h"

namespace Wallsmash {

class Screenshots {
public:
    Screenshots(std::vector<GameOptions::TimedShot> timed, std::string last)
        : _timed(std::move(timed)), _last(std::move(last)) {}

    // Writes each timed picture whose time `gameTime` has reached, once.
    void TakeDue(double gameTime, glm::ivec2 size);
    // Writes the picture of the last frame, if one was asked for.
    void TakeLast(glm::ivec2 size) const;

private:
    std::vector<GameOptions::TimedShot> _timed;
    std::string _last;
};

}  // namespace Wallsmash

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Wallsmash {

// The windowed game's command line.
struct GameOptions {
    glm::ivec2 window{540, 960};
    bool fullscreen = false;
    bool phone = false;
    std::string dataDir;  // empty: the user's data folder
    std::string assets = WALLSMASH_DEFAULT_ASSETS;
    std::string sample;  // "wall" or "bots": a scene made in code instead of the build list
    std::string font;    // empty: the default font
    std::optional<int> frames;
    std::string screenshot;
    std::string input;
    bool help = false;
    std::vector<std::string> errors;

    [[nodiscard]] static GameOptions Parse(const std::vector<std::string>& args);
    [[nodiscard]] static const char* GetUsage() noexcept;
};

}  // namespace Wallsmash

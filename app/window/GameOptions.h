#pragma once

#include <iosfwd>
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
    // A fixed frame duration: game time no longer follows the clock, so that a script plays as
    // in the simulator, and frames follow one another as fast as they are drawn.
    std::optional<float> dt;
    std::string screenshot;
    // A picture of the first frame whose game time reaches `at` seconds.
    struct TimedShot {
        double at = 0.0;
        std::string file;
    };
    std::vector<TimedShot> screenshotsAt;
    std::string input;

    // Reads the arguments after the program's name into these options. Gives nothing when the
    // game goes on, or the exit code to end with: after the help on `out`, or after the one line
    // on `err` that says what is wrong.
    [[nodiscard]] std::optional<int> Parse(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err);
};

}  // namespace Wallsmash

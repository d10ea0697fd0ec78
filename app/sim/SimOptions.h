#pragma once
// The headless simulator's command line.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/drivers/AutoPlayer.h"
#include "engine/core/Screen.h"

namespace Wallsmash {

struct SimOptions {
    std::string assets;
    std::string dataDir;  // empty: a new temporary folder, removed at exit
    int scene = 0;
    std::string input;
    bool autoplay = false;
    std::optional<double> pause;  // the built-in player's pause after each move
    std::string record;           // where to write the run's input as a script
    bool levelReport = false;
    std::optional<double> seconds;
    std::optional<double> memoryEvery;  // game seconds between two memory lines
    std::optional<std::uint64_t> frames;
    bool untilFinish = false;
    float dt = 1.0f / 60.0f;
    std::uint32_t seed = 0;
    int screenWidth = 1080;
    int screenHeight = 1920;
    Engine::PlatformKind platform = Engine::PlatformKind::Desktop;

    // How the built-in player paces itself with these options.
    [[nodiscard]] AutoPlayer::Pace GetPace() const {
        AutoPlayer::Pace pace;
        if (this->pause) {
            pace.think = *this->pause;
        }
        return pace;
    }

    // Reads the arguments after the program's name into these options. Gives nothing when the
    // run goes on, or the exit code to end with: after the help on `out`, or after the one line
    // on `err` that says what is wrong.
    [[nodiscard]] std::optional<int> Parse(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err);
};

}  // namespace Wallsmash

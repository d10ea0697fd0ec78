#pragma once
// The level report for level designers: every level of the build list played by the built-in
// player as it comes in the game (level k with the progress of a player who has finished k - 1
// levels), once at its usual pace and once as a slow player, with what happened in a table.

#include <ostream>
#include <string>
#include <vector>

#include "app/sim/SimOptions.h"

namespace Wallsmash {
class ErrorLines;
}

namespace Wallsmash::LevelReport {

// One level played once.
struct Play {
    bool ended = false;  // won or lost within the time allowed
    bool won = false;
    double seconds = 0.0;  // from the level's start to the moment it was won or lost
    int pieces = 0;
    int bots = 0;
    int cells = 0;
    int launches = 0;
    int merges = 0;
    int rebuilt = 0;
    float weaponInterval = 0.0f;
    float destroyTime = 0.0f;
};

struct Row {
    int level = 0;
    std::string scene;
    Play quick;
    Play slow;
};

// The pause after each move of the slow player.
inline constexpr double kSlowPause = 12.0;
// A level that is neither won nor lost by then counts as not won.
inline constexpr double kLevelSeconds = 300.0;

// Plays build index `level` with the built-in player at `pace`.
[[nodiscard]] Play PlayLevel(const SimOptions& options, int level, const AutoPlayer::Pace& pace);
// Plays every level, prints the table, and answers 0 when the quick player won them all, 1 when
// not, 2 when the game's data cannot be loaded (said on `errors`).
int Run(const SimOptions& options, std::ostream& out, const ErrorLines& errors);

}  // namespace Wallsmash::LevelReport

#pragma once
// The built-in player's choices: what a person who knows the game would do next, read from what
// is on screen. When the ready weapons can bring down every standing piece, one after another, it
// launches them, the strongest first. Otherwise it merges equal weapons, the strongest pair first,
// and else launches the strongest ready weapon at the spot of the standing wall where its blast
// breaks most, when it breaks anything there or the grid has no room left. A level that drags on
// is besieged instead: every pair is merged into stronger weapons, and a launch is made only to
// bring the whole wall down, to make room, or to break a piece before the bots' rebuilt wall has
// stood for long enough to win.

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/drivers/PieceGrid.h"
#include "app/drivers/PlayState.h"

namespace Wallsmash {

// Where a launch would strike and what its blast would do there.
struct PlayerAim {
    glm::vec2 screen{0.0f};  // the point to let go at
    int breaks = 0;          // pieces the blast would break
    float damage = 0.0f;     // health the blast would take, all pieces together
    glm::vec3 centre{0.0f};  // where the blast would go off
};

struct PlayerMove {
    enum class Kind { Wait, Tap, Merge, Launch };
    Kind kind = Kind::Wait;
    glm::vec2 from{0.0f};  // the tap, or where the drag starts
    glm::vec2 to{0.0f};    // where the drag ends
    std::string weapon;    // the weapon merged or launched
    int breaks = 0;        // the pieces a launch is expected to break
};

// How the player means to play the level now, from what it has seen of the level so far.
struct PlayerPlan {
    // Saves up for a blast that brings the whole wall down before it first breaks anything; an
    // impatient player launches whatever breaks something.
    bool patient = true;
    // The level drags on: merge every pair, and launch only to finish, to make room or to keep
    // the level going.
    bool siege = false;
    // The rebuilt wall has stood whole for nearly as long as the bots need to win: break a piece.
    bool breakNow = false;
    // The longest run of launches that brings the wall down before the bots rebuild much of it.
    std::size_t finishLaunches = 4;
};

class PlayerMind {
public:
    [[nodiscard]] static PlayerMove Choose(const PlayState& state, const PlayerPlan& plan = {});
    // The best place to launch `weapon` at, against the standing pieces of `wall` (the state's
    // pieces, maybe worn down since); none when no standing piece can be struck.
    [[nodiscard]] static std::optional<PlayerAim> Aim(const PlayState& state, const PieceGrid& wall,
                                                      const PlayState::Weapon& weapon);
    // The screen point of a world point, as the camera shows it; z is the depth before it.
    [[nodiscard]] static glm::vec3 ToScreen(const PlayState::View& view, glm::vec3 world);
    // Whether a release at `point` launches: it is on screen and over no part of the grid.
    [[nodiscard]] static bool CanLaunchAt(const PlayState& state, glm::vec2 point);
    // The wall after a blast of `weapon` at `aim`: the pieces it breaks gone, the others worn.
    static void Strike(PieceGrid& wall, const PlayState::Weapon& weapon, const PlayerAim& aim);
    // The pieces of a wall this large or smaller are each tried as the spot to aim at; of a larger
    // wall, one piece for each part of the screen it covers.
    static constexpr std::size_t kEveryPieceUpTo = 128;
    static constexpr int kScreenParts = 6;  // along each side: 36 parts
};

}  // namespace Wallsmash

#pragma once
// The built-in player: looks at the game each frame and plays it with the pointer as a person
// would, through the same input path as a script. It taps to start a level, drags equal weapons
// onto each other, drags the strongest ready weapon up to the wall, and presses the finish views'
// buttons. A drag takes a few frames and every move is followed by a short pause; how long it
// waits varies a little, drawn from the seed, so two runs with one seed play alike. When a level
// drags on it besieges the wall (see PlayerMind).

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "app/drivers/PlayState.h"
#include "app/drivers/PlayerMind.h"
#include "engine/input/InputBackend.h"

namespace Wallsmash {

class AutoPlayer final : public Engine::InputBackend {
public:
    // How quickly the player acts, in seconds of game time.
    struct Pace {
        double think = 0.25;       // the pause after each move before the next
        double thinkSpread = 0.2;  // up to this much more, at random
        double drag = 0.2;         // from the press to the release of a drag
        double startTap = 0.5;     // after a level is on screen, before the tap that starts it
        double finishDelay = 0.8;  // after a finish view is on screen, before its button
        double patience = 60.0;    // how long into a level it saves up before its first launch
        double siegeAfter = 20.0;  // how long after the wall first breaks the level drags on
    };

    AutoPlayer(std::function<PlayState()> look, std::uint32_t seed, Pace pace);
    void Collect(const Engine::FrameClock& clock, std::vector<Engine::InputEvent>& events) override;

    // Called with each move as the player starts it.
    std::function<void(const PlayerMove&)> onMove;

private:
    struct Step {
        double at = 0.0;
        Engine::InputEvent event;
    };

    void Plan(const PlayerMove& move, double now);
    [[nodiscard]] PlayerPlan Judge(const PlayState& state, double now, double frame);
    [[nodiscard]] double Draw(double spread);

    std::function<PlayState()> _look;
    Pace _pace;
    std::uint64_t _random;
    std::uint64_t _scene = 0;
    double _sceneStart = 0.0;
    double _finishSeen = -1.0;
    double _nextMove = 0.0;
    double _brokenAt = -1.0;    // when the wall was first seen broken in this level
    double _wholeSince = -1.0;  // since when the rebuilt wall has been seen whole
    bool _watching = true;      // looks every frame: no level is in play, or a tap may end one
    std::deque<Step> _steps;
};

}  // namespace Wallsmash

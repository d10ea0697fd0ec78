#include "app/drivers/AutoPlayer.h"

#include <utility>

namespace Wallsmash {
namespace {

using Kind = Engine::InputEvent::Kind;

// The points a drag passes through between its press and its release.
constexpr int kDragSteps = 4;
// How long a tap holds the button.
constexpr double kTapHold = 0.08;
// How often the player looks again while it has nothing to do.
constexpr double kGlance = 0.1;
// About how long a launch flies before it strikes the wall.
constexpr double kFlight = 0.3;
// A run of launches that brings the wall down fits in this much time: the bots rebuild the first
// pieces broken soon after.
constexpr double kFinishWindow = 2.0;

}  // namespace

AutoPlayer::AutoPlayer(std::function<PlayState()> look, std::uint32_t seed, Pace pace)
    : _look(std::move(look)), _pace(pace), _random(seed) {}

double AutoPlayer::Draw(double spread) {
    // splitmix64: the same numbers from the same seed on every platform.
    std::uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return spread * static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

void AutoPlayer::Plan(const PlayerMove& move, double now) {
    auto add = [&](double at, Kind kind, glm::vec2 position) {
        _steps.push_back({at, Engine::InputEvent::Pointer(kind, position)});
    };
    // The pointer reaches the spot before it presses, as a finger or a mouse does.
    add(now, Kind::PointerMove, move.from);
    add(now, Kind::PointerDown, move.from);
    if (move.kind == PlayerMove::Kind::Tap) {
        add(now + kTapHold, Kind::PointerUp, move.from);
        return;
    }
    for (int i = 1; i <= kDragSteps; ++i) {
        const float f = static_cast<float>(i) / kDragSteps;
        add(now + _pace.drag * f, Kind::PointerMove, move.from + (move.to - move.from) * f);
    }
    add(now + _pace.drag, Kind::PointerUp, move.to);
}

PlayerPlan AutoPlayer::Judge(const PlayState& state, double now, double frame) {
    const bool whole =
        state.wallBroken && static_cast<int>(state.pieces.size()) == state.wallPieces;
    if (state.wallBroken && _brokenAt < 0.0) {
        _brokenAt = now;
    }
    if (!whole) {
        _wholeSince = -1.0;
    } else if (_wholeSince < 0.0) {
        _wholeSince = now;
    }
    PlayerPlan plan;
    plan.patient = now - _sceneStart < _pace.patience;
    plan.siege = _brokenAt >= 0.0 && now - _brokenAt >= _pace.siegeAfter;
    // Before a launch breaks anything, a move under way may end, the pause after it passes, and
    // the launch's own drag and flight go by.
    const double move = _pace.drag + 2.0 * frame;
    const double lead = 2.0 * move + _pace.think + _pace.thinkSpread + kFlight;
    plan.breakNow = whole && now - _wholeSince + lead >= state.destroyTime;
    // One launch after another: the drag, the frame that ends it, and the pause.
    const double between = _pace.drag + 2.0 * frame + _pace.think + 0.5 * _pace.thinkSpread;
    plan.finishLaunches = 1 + static_cast<std::size_t>(kFinishWindow / between);
    return plan;
}

void AutoPlayer::Collect(const Engine::FrameClock& clock, std::vector<Engine::InputEvent>& events) {
    const double now = clock.gameTime;
    if (!_steps.empty()) {
        // Every step that is due, but a press ends the frame's steps: the press must see where
        // it is made, and a press and its release in one frame would count as a press only.
        while (!_steps.empty() && now + 1e-9 >= _steps.front().at) {
            const Engine::InputEvent event = _steps.front().event;
            events.push_back(event);
            _steps.pop_front();
            if (_steps.empty()) {
                _nextMove = now + _pace.think + Draw(_pace.thinkSpread);
            }
            if (event.kind == Kind::PointerDown) {
                break;
            }
        }
        return;
    }
    // Looking costs as much as the wall is large: while a level is in play, only when a move may
    // be due. Around a tap the scene may change, and a new scene is seen at once.
    if (!_watching && now + 1e-9 < _nextMove) {
        return;
    }
    const PlayState state = _look();
    if (state.scene != _scene) {
        _scene = state.scene;
        _sceneStart = now;
        _finishSeen = -1.0;
        _brokenAt = -1.0;
        _wholeSince = -1.0;
        _nextMove = now + _pace.startTap + Draw(_pace.thinkSpread);
    }
    _watching = state.waitingForTap || state.finishButton || state.cells.empty();
    const PlayerPlan plan = Judge(state, now, clock.deltaTime);
    if (now + 1e-9 < _nextMove) {
        return;
    }
    if (state.finishButton) {
        if (_finishSeen < 0.0) {
            _finishSeen = now;
        }
        if (now + 1e-9 < _finishSeen + _pace.finishDelay) {
            return;
        }
    }
    const PlayerMove move = PlayerMind::Choose(state, plan);
    if (move.kind == PlayerMove::Kind::Wait) {
        // Nothing to do: look again in a moment, as a person glances back at the grid.
        _nextMove = now + kGlance;
        return;
    }
    Plan(move, now);
    _watching = _watching || move.kind == PlayerMove::Kind::Tap;
    if (onMove) {
        onMove(move);
    }
    // The first step is due now.
    Collect(clock, events);
}

}  // namespace Wallsmash

/*
 * Steps one tween through its delay, its rounds and its end. Advance adds up time, begins the
 * target once the delay is over, and applies the progress of the current round until the last is
 * done. Finish, reached from Advance or a completing Kill, applies the last value and calls the
 * completion; a tween that is done ignores further steps and kills.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {
namespace {
// Frame durations are floats that add up a hair short of round numbers: 60 frames of 1/60 s must
// finish a one-second tween.
constexpr double kSlack = 1e-5;

const Scene* SceneOf(const Object* owner) noexcept {
    if (const auto* object = dynamic_cast<const GameObject*>(owner)) {
        return &object->GetScene();
    }
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        return &component->GetScene();
    }
    return nullptr;
}
}  // namespace

TweenState::TweenState(Handle<Object> owner, std::unique_ptr<TweenTarget> target, float seconds)
    : _owner(owner),
      _scene(SceneOf(owner.Get())),
      _target(std::move(target)),
      _duration(std::max(0.0f, seconds)) {}

void TweenState::SetDelay(float seconds) noexcept {
    _delay = std::max(0.0f, seconds);
}

void TweenState::SetLoops(int count, LoopType type) noexcept {
    _loops = count < 0 ? -1 : std::max(1, count);
    _loopType = type;
}

void TweenState::Advance(float deltaTime) {
    if (_done) {
        return;
    }
    if (_owner.Get() == nullptr) {
        _done = true;
        return;
    }
    _elapsed += deltaTime;
    if (_elapsed + kSlack < _delay) {
        return;
    }
    BeginIfNeeded();
    const double running = _elapsed - _delay;
    // Three rounds of 0.5 s finish at 1.5 s; a duration of zero finishes at once, and an endless
    // tween never does.
    if (_loops >= 0 && running + kSlack >= static_cast<double>(_duration) * _loops) {
        Finish();
        return;
    }
    _target->Apply(GetProgressAt(running));
}

void TweenState::Kill(bool complete) {
    if (_done) {
        return;
    }
    if (complete && _owner.Get() != nullptr) {
        BeginIfNeeded();
        Finish();
        return;
    }
    _done = true;
}

void TweenState::BeginIfNeeded() {
    if (!_begun) {
        _begun = true;
        // The ease is handed over only here, so a later SetEase changes nothing.
        _target->Begin(_ease);
    }
}

void TweenState::Finish() {
    // Set first, so that a Kill from the setter or the completion returns at once instead of
    // finishing again.
    _done = true;
    _target->Apply(GetFinalProgress());
    if (_onComplete) {
        // Moved out first: the callback may start tweens or destroy the owner.
        auto callback = std::move(_onComplete);
        callback();
    }
}

float TweenState::GetProgressAt(double seconds) const noexcept {
    if (_duration <= 0.0f) {
        return 1.0f;
    }
    const double rounds = seconds / _duration;
    const double round = std::floor(rounds);
    const auto within = static_cast<float>(std::clamp(rounds - round, 0.0, 1.0));
    // With Yoyo, 0.6 s into rounds of 0.5 s is 1.2 rounds: round 1 is odd, so 0.2 of the way turns
    // into 0.8.
    const bool backwards = _loopType == LoopType::Yoyo && static_cast<long long>(round) % 2 == 1;
    return backwards ? 1.0f - within : within;
}

float TweenState::GetFinalProgress() const noexcept {
    // Two Yoyo rounds end back at the start, three at the target; an endless tween killed with
    // completion goes to the target.
    const bool endsAtStart = _loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0;
    return endsAtStart ? 0.0f : 1.0f;
}

}  // namespace Engine

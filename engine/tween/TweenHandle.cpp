/*
 * Forwards each call to the tween behind the handle if it still exists and otherwise does nothing.
 * Setters return the handle either way, so a chain also works on an empty one.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/TweenState.h"

namespace Engine {

bool TweenHandle::IsPlaying() const noexcept {
    const auto state = _state.lock();
    return state && state->IsPlaying();
}

void TweenHandle::Kill(bool complete) {
    // The locked pointer keeps the state alive through its completion, even if that makes the
    // manager drop the tween.
    if (const auto state = _state.lock()) {
        state->Kill(complete);
    }
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (const auto state = _state.lock()) {
        state->SetOnComplete(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (const auto state = _state.lock()) {
        state->SetDelay(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (const auto state = _state.lock()) {
        state->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (const auto state = _state.lock()) {
        state->SetLoops(count, type);
    }
    return *this;
}

}  // namespace Engine

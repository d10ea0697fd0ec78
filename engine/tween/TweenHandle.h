#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace Engine {

class TweenState;

// A weak reference to a tween: kill it, ask whether it still plays, and set it up where it is made
// (`Tween::Scale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`). An empty or finished
// handle does nothing.
class TweenHandle {
public:
    TweenHandle() noexcept = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) noexcept : _state(std::move(state)) {}

    [[nodiscard]] bool IsPlaying() const noexcept;
    // Without complete the tween stops where it is and its completion is never called.
    void Kill(bool complete = false);

    // Called once, after the last round, in the frame's tween slot (or inside Kill(true)).
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // A count of rounds (1 by default); -1 repeats until killed and never completes.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);

private:
    std::weak_ptr<TweenState> _state;
};

}  // namespace Engine

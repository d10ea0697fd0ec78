#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

namespace Engine {

class Scene;

// One tween: its target and owner, its timing, and how far it has got. The manager steps it;
// handles reach it weakly.
class TweenState {
public:
    TweenState(Handle<Object> owner, std::unique_ptr<TweenTarget> target, float seconds);

    // Advances by a frame; the tween ends quietly once its owner is gone.
    void Advance(float deltaTime);
    // Ends the tween; with complete, it first jumps to its end and calls its completion.
    void Kill(bool complete);

    // True from creation (its delay included) until it completes, is killed or loses its owner.
    [[nodiscard]] bool IsPlaying() const noexcept { return !_done && _owner.Get() != nullptr; }
    [[nodiscard]] bool IsOwnedBy(const Object& object) const noexcept {
        return _owner.Get() == &object;
    }
    // The scene of the owner when the tween was made; compared, never followed.
    [[nodiscard]] const Scene* GetScene() const noexcept { return _scene; }

    // Setup: meant for the statement that makes the tween, before its first frame.
    void SetDelay(float seconds) noexcept;
    void SetEase(Ease ease) noexcept { _ease = ease; }
    // A count of rounds; -1 repeats until killed.
    void SetLoops(int count, LoopType type) noexcept;
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }

private:
    void BeginIfNeeded();
    void Finish();
    [[nodiscard]] float GetProgressAt(double seconds) const noexcept;
    [[nodiscard]] float GetFinalProgress() const noexcept;

    Handle<Object> _owner;
    const Scene* _scene = nullptr;
    std::unique_ptr<TweenTarget> _target;
    float _duration;
    float _delay = 0.0f;
    Ease _ease = kDefaultEase;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    std::function<void()> _onComplete;
    double _elapsed = 0.0;  // since creation, the delay included
    bool _begun = false;
    bool _done = false;
};

}  // namespace Engine

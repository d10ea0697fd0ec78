#include "engine/tween/TweenManager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/ValueTarget.h"

namespace Engine {
namespace {
// A failing setter or completion is logged and ends only its own tween, as a failing hook does.
template <class F>
void Guarded(TweenState& tween, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("a tween failed: ") + e.what());
        tween.Kill(false);
    } catch (...) {
        Log::Error("a tween failed with an unknown error");
        tween.Kill(false);
    }
}
}  // namespace

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::To(Handle<Object> owner, std::function<float()> get,
                             std::function<void(float)> set, float to, float seconds) {
    return Add(owner, std::make_unique<ValueTarget<float>>(std::move(get), std::move(set), to),
               seconds);
}

TweenHandle TweenManager::To(Handle<Object> owner, std::function<glm::vec3()> get,
                             std::function<void(glm::vec3)> set, glm::vec3 to, float seconds) {
    return Add(owner, std::make_unique<ValueTarget<glm::vec3>>(std::move(get), std::move(set), to),
               seconds);
}

TweenHandle TweenManager::Add(Handle<Object> owner, std::unique_ptr<TweenTarget> target,
                              float seconds) {
    auto state = std::make_shared<TweenState>(owner, std::move(target), seconds);
    _tweens.push_back(state);
    return TweenHandle(state);
}

void TweenManager::KillTweensOf(const Object& owner, bool complete) {
    // By index and through a local copy: a completion may add tweens.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> tween = _tweens[i];
        if (tween->IsOwnedBy(owner)) {
            Guarded(*tween, [&] { tween->Kill(complete); });
        }
    }
    RemoveFinished();
}

void TweenManager::KillAll(bool complete) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> tween = _tweens[i];
        Guarded(*tween, [&] { tween->Kill(complete); });
    }
    RemoveFinished();
}

std::size_t TweenManager::GetPlayingCount() const noexcept {
    std::size_t count = 0;
    for (const auto& tween : _tweens) {
        count += tween->IsPlaying() ? 1 : 0;
    }
    return count;
}

void TweenManager::OnAfterLateUpdate(float deltaTime) {
    // Tweens made by a completion during this pass wait for the next frame.
    const std::size_t count = _tweens.size();
    _inPass = true;
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenState> tween = _tweens[i];
        Guarded(*tween, [&] { tween->Advance(deltaTime); });
    }
    _inPass = false;
    RemoveFinished();
}

void TweenManager::OnSceneUnloading(Scene& scene) {
    for (const auto& tween : _tweens) {
        if (tween->GetScene() == &scene) {
            tween->Kill(false);
        }
    }
    RemoveFinished();
}

void TweenManager::RemoveFinished() {
    // A completion that kills tweens or changes the scene must not shrink the list under the pass.
    if (_inPass) {
        return;
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace Engine

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"

namespace Engine {

class TweenState;

// Runs every tween of the game in the frame's tween slot, after the late updates.
class TweenManager final : public Subsystem {
public:
    [[nodiscard]] SubsystemPhase GetPhase() const noexcept override {
        return SubsystemPhase::Tweens;
    }
    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens a value from wherever it is when the tween begins (after its delay) to `to`. The
    // getter and setter are called only while the owner lives; a tween whose owner is destroyed
    // ends quietly, without its completion.
    TweenHandle To(Handle<Object> owner, std::function<float()> get, std::function<void(float)> set,
                   float to, float seconds);
    TweenHandle To(Handle<Object> owner, std::function<glm::vec3()> get,
                   std::function<void(glm::vec3)> set, glm::vec3 to, float seconds);
    TweenHandle Add(Handle<Object> owner, std::unique_ptr<TweenTarget> target, float seconds);

    // Kills every tween whose owner is this object.
    void KillTweensOf(const Object& owner, bool complete = false);
    void KillAll(bool complete = false);
    [[nodiscard]] std::size_t GetPlayingCount() const noexcept;

    void OnAfterLateUpdate(float deltaTime) override;
    void OnSceneUnloading(Scene& scene) override;

private:
    void RemoveFinished();

    std::vector<std::shared_ptr<TweenState>> _tweens;
    bool _inPass = false;
};

}  // namespace Engine

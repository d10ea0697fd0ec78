#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"

// Tweens for game code, run by the current runtime's TweenManager. Each starts from the target's
// value when it begins (after any delay), eases with kDefaultEase (Ease::OutQuad) unless told
// otherwise, and ends quietly when its object is destroyed. Without a TweenManager in the runtime
// they log an error and return an empty handle.
namespace Engine::Tween {

// Local scale.
TweenHandle Scale(Transform& target, glm::vec3 to, float seconds);
TweenHandle Scale(Transform& target, float to, float seconds);
// World position.
TweenHandle Move(Transform& target, glm::vec3 to, float seconds);
TweenHandle MoveLocal(Transform& target, glm::vec3 to, float seconds);

inline TweenHandle Scale(GameObject& target, glm::vec3 to, float seconds) {
    return Scale(target.GetTransform(), to, seconds);
}
inline TweenHandle Scale(GameObject& target, float to, float seconds) {
    return Scale(target.GetTransform(), to, seconds);
}
inline TweenHandle Move(GameObject& target, glm::vec3 to, float seconds) {
    return Move(target.GetTransform(), to, seconds);
}
inline TweenHandle MoveLocal(GameObject& target, glm::vec3 to, float seconds) {
    return MoveLocal(target.GetTransform(), to, seconds);
}

// An alpha (or any float) of a component: read through get, written through set, both called only
// while owner lives.
TweenHandle Fade(Component& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float seconds);
// The same, owned by an object, so that killing the object's tweens (its transform's among them)
// ends it too.
TweenHandle Fade(GameObject& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float seconds);
// An alpha stored in the owner itself; the reference is touched only while owner lives.
TweenHandle Fade(Component& owner, float& alpha, float to, float seconds);

// Kills every tween owned by this object or component (a transform's tweens are owned by its
// object).
void Kill(const GameObject& owner, bool complete = false);
void Kill(const Component& owner, bool complete = false);

}  // namespace Engine::Tween

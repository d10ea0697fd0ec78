/*
 * Builds tweens of transforms and alphas by passing a getter, a setter and an owner to the
 * TweenManager of the owner's runtime. The manager keeps and steps the tweens; these functions
 * hold no state. The chosen owner decides when a tween ends by itself and which Kill call reaches
 * it.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tween {
namespace {
// The tweens of the run the object is in.
TweenManager* GetManager(const GameObject& object) {
    TweenManager* manager = object.GetScene().GetRuntime().GetSubsystem<TweenManager>();
    if (manager == nullptr) {
        Log::Error("cannot tween: the runtime has no TweenManager");
    }
    return manager;
}

// The getter and setter of a transform value, reached through its object's handle.
template <class Get, class Set>
TweenHandle TransformTween(Transform& target, glm::vec3 to, float seconds, Get get, Set set) {
    // Looked up before anything is built, so without a manager the caller gets an empty handle, on
    // which chained setup calls do nothing.
    TweenManager* manager = GetManager(target.GetGameObject());
    if (manager == nullptr) {
        return {};
    }
    // The lambdas keep a handle, not the target reference. They follow it without a check, relying
    // on the manager to call them only while the object lives.
    Handle<GameObject> owner(target.GetGameObject());
    return manager->To(
        owner, [owner, get] { return get(owner->GetTransform()); },
        [owner, set](glm::vec3 value) { set(owner->GetTransform(), value); }, to, seconds);
}
}  // namespace

TweenHandle Scale(Transform& target, glm::vec3 to, float seconds) {
    return TransformTween(
        target, to, seconds, [](const Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); });
}

TweenHandle Scale(Transform& target, float to, float seconds) {
    return Scale(target, glm::vec3(to), seconds);
}

TweenHandle Move(Transform& target, glm::vec3 to, float seconds) {
    return TransformTween(
        target, to, seconds, [](const Transform& t) { return t.GetPosition(); },
        [](Transform& t, glm::vec3 v) { t.SetPosition(v); });
}

TweenHandle MoveLocal(Transform& target, glm::vec3 to, float seconds) {
    return TransformTween(
        target, to, seconds, [](const Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); });
}

TweenHandle Fade(Component& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float seconds) {
    TweenManager* manager = GetManager(owner.GetGameObject());
    if (manager == nullptr) {
        return {};
    }
    // Owned by the component itself, so Kill on its game object does not match this tween; the
    // overload taking a GameObject is the one for that.
    return manager->To(Handle<Object>(owner), std::move(get), std::move(set), to, seconds);
}

TweenHandle Fade(GameObject& owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float seconds) {
    TweenManager* manager = GetManager(owner);
    if (manager == nullptr) {
        return {};
    }
    return manager->To(Handle<Object>(owner), std::move(get), std::move(set), to, seconds);
}

TweenHandle Fade(Component& owner, float& alpha, float to, float seconds) {
    // The captures refer to the caller's float, not to the parameter, so that float must live at
    // least as long as owner.
    return Fade(
        owner, [&alpha] { return alpha; }, [&alpha](float value) { alpha = value; }, to, seconds);
}

void Kill(const GameObject& owner, bool complete) {
    // Does not go through GetManager: with no manager there is nothing to kill, and no error is
    // logged.
    if (auto* manager = owner.GetScene().GetRuntime().GetSubsystem<TweenManager>()) {
        manager->KillTweensOf(owner, complete);
    }
}

void Kill(const Component& owner, bool complete) {
    if (auto* manager = owner.GetRuntime().GetSubsystem<TweenManager>()) {
        // Matches by object identity, so transform tweens, owned by the game object, keep running.
        manager->KillTweensOf(owner, complete);
    }
}

}  // namespace Engine::Tween

/*
 * Runs the scale effects that UI elements share. PopIn and Punch first finish whatever tweens the
 * element has, then set a start scale and hand back a new tween that ends at 1. PopIn goes through
 * From, while Punch drives its curve by PunchAt.
 */
#include "game/ui/ScalePop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Project::Scripts::UI {

bool ScalePop::CanTween(const Engine::GameObject& element) noexcept {
    return element.GetScene().GetRuntime().GetSubsystem<Engine::TweenManager>() != nullptr;
}

void ScalePop::Finish(Engine::GameObject& element) {
    if (CanTween(element)) {
        // Kill is given the whole element and not one kind of tween, so a fade or slide it owns
        // ends as well.
        Engine::Tween::Kill(element, true);
    }
}

Engine::TweenHandle ScalePop::From(Engine::GameObject& element, float scale, float seconds) {
    Finish(element);
    Engine::Transform& t = element.GetTransform();
    const float depth = t.GetLocalScale().z;
    if (!CanTween(element)) {
        t.SetLocalScale({1.0f, 1.0f, depth});
        return {};
    }
    t.SetLocalScale({scale, scale, depth});
    return Engine::Tween::Scale(t, glm::vec3(1.0f, 1.0f, depth), seconds);
}

Engine::TweenHandle ScalePop::PopIn(Engine::GameObject& element) {
    return From(element, kPopFrom, kPopSeconds).SetEase(Engine::Ease::OutBack);
}

float ScalePop::PunchAt(float share) noexcept {
    // Gives exactly 1 at both ends, with no rounding left from the curve.
    if (share <= 0.0f || share >= 1.0f) {
        return 1.0f;
    }
    // At share 0.1, u is 0.5 and the scale 1 + 0.4 * 0.5 * 1.5 = 1.3. At 0.2 the second part takes
    // over at 1.4; at 0.6, v is -0.5, eased about 1.088 and the scale about 0.965, just under 1.
    if (share < kPunchRise) {
        const float u = share / kPunchRise;
        return 1.0f + (kPunchPeak - 1.0f) * u * (2.0f - u);
    }
    // Back from the peak past 1 and home again, as a spring settles.
    constexpr float kBack = 1.70158f;
    const float v = (share - kPunchRise) / (1.0f - kPunchRise) - 1.0f;
    const float eased = 1.0f + (kBack + 1.0f) * v * v * v + kBack * v * v;
    return kPunchPeak + (1.0f - kPunchPeak) * eased;
}

Engine::TweenHandle ScalePop::Punch(Engine::GameObject& element) {
    Finish(element);
    Engine::Transform& t = element.GetTransform();
    const float depth = t.GetLocalScale().z;
    t.SetLocalScale({1.0f, 1.0f, depth});
    if (!CanTween(element)) {
        return {};
    }
    // One tween of the punch's share of time, owned by the element, so that finishing it early
    // puts the element at 1 as the others do.
    const Engine::Handle<Engine::GameObject> owner(element);
    // The tweened value is the share of time itself, from 0 to 1. It has to run linearly, because
    // PunchAt already does the easing.
    return Engine::Tween::Fade(
               element, [] { return 0.0f; },
               [owner, depth](float share) {
                   const float s = PunchAt(share);
                   owner->GetTransform().SetLocalScale({s, s, depth});
               },
               1.0f, kPunchSeconds)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace Project::Scripts::UI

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

Engine::TweenHandle ScalePop::Punch(Engine::GameObject& element) {
    return From(element, kPunchFrom, kPunchSeconds).SetEase(Engine::Ease::OutElastic);
}

}  // namespace Project::Scripts::UI

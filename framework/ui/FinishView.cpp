#include "framework/ui/FinishView.h"

#include "framework/utils/StringUtils.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace Template::Scripts::UI::WinLose {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPopFrom = 0.55f;
constexpr float kPopSeconds = 0.4f;

// The view's backdrop fades in and what stands on it pops up from small, instead of all of it
// appearing in one frame. Each ends exactly as the view was made.
void AnimateIn(Engine::GameObject& view) {
    if (view.GetScene().GetRuntime().GetSubsystem<Engine::TweenManager>() == nullptr) {
        return;
    }
    // A show in the middle of the last one's animation starts from where that one ends.
    Engine::Tween::Kill(view, true);
    if (auto* backdrop = view.GetComponent<Engine::Image>()) {
        const Engine::Handle<Engine::Image> image(backdrop);
        const float alpha = backdrop->color.a;
        backdrop->color.a = 0.0f;
        Engine::Tween::Fade(
            view, [image] { return image->color.a; }, [image](float a) { image->color.a = a; },
            alpha, kFadeSeconds);
    }
    for (Engine::Transform* child : view.GetTransform().GetChildren()) {
        Engine::GameObject& card = child->GetGameObject();
        Engine::Tween::Kill(card, true);
        const glm::vec3 scale = child->GetLocalScale();
        child->SetLocalScale({scale.x * kPopFrom, scale.y * kPopFrom, scale.z});
        Engine::Tween::Scale(*child, scale, kPopSeconds).SetEase(Engine::Ease::OutBack);
    }
}

}  // namespace

void FinishView::OnSyncStart() {
    if (Engine::GameObject* view = _view.Get()) {
        view->SetActive(false);
    }
}

void FinishView::Show(bool showEarn, int amountEarn) {
    if (Engine::GameObject* view = _view.Get()) {
        view->SetActive(true);
        AnimateIn(*view);
    }
    if (Engine::GameObject* earn = _earn.Get()) {
        earn->SetActive(showEarn);
    }
    if (Engine::Text* text = _earnText.Get()) {
        text->text = Utils::StringUtils::ToKMB(amountEarn);
    }
}

void FinishView::OnCollect() {
    _onPress.Invoke();
}

}  // namespace Template::Scripts::UI::WinLose

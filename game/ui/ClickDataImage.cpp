#include "game/ui/ClickDataImage.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/signal/SignalBus.h"

namespace Project::Scripts::UI {
namespace {

// Screen pixels per unit of the element's anchored position: the canvas' scale and the scales of
// the layout rectangles between the canvas and the element.
glm::vec2 ParentScale(const Engine::GameObject& object) {
    glm::vec2 scale(1.0f);
    for (const Engine::Transform* t = object.GetTransform().GetParent(); t != nullptr;
         t = t->GetParent()) {
        const Engine::GameObject& ancestor = t->GetGameObject();
        if (const auto* canvas = ancestor.GetComponent<Engine::Canvas>()) {
            return scale * canvas->GetScaleFactor();
        }
        if (ancestor.GetComponent<Engine::RectTransform>() != nullptr) {
            const glm::vec3 own = ancestor.GetTransform().GetLocalScale();
            scale *= glm::vec2(own.x, own.y);
        }
    }
    return scale;
}

// Where the object stands on screen: a UI element's pivot, or a scene object seen by the main
// camera.
std::optional<glm::vec2> ScreenPointOf(const Engine::GameObject& object) {
    if (const auto* layout = object.GetComponent<Engine::RectTransform>()) {
        const Engine::Rect rect = layout->GetScreenRect();
        return rect.GetMin() + layout->pivot * rect.GetSize();
    }
    if (const Engine::Camera* camera = Engine::Camera::GetMain()) {
        const glm::vec3 point = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
        return glm::vec2(point.x, point.y);
    }
    return std::nullopt;
}

void Show(const Engine::Handle<Engine::Image>& image, bool shown) {
    if (Engine::Image* i = image.Get()) {
        i->enabled = shown;
    }
}

}  // namespace

void ClickDataImage::OnSyncStart() {
    _signalBus->Sub(*this, &ClickDataImage::SetImageData);
}

void ClickDataImage::SetImageData(OnSetClickImageData obj) {
    if (obj.Set) {
        StopFollowing();
        Show(clickDrag, true);
        Show(img, true);
        // Without a picture the element keeps the size it had.
        if (obj.Sprite != nullptr && rectTr) {
            rectTr->sizeDelta = glm::vec2(obj.Sprite->GetSize());
        }
        if (Engine::Image* image = img.Get()) {
            image->picture = obj.Sprite;
        }
        // A tutorial image with nothing to follow follows the pointer.
        _coroutine = obj.Tutorial && obj.PositionTarget
                         ? StartRoutine(FollowTarget(obj.PositionTarget))
                         : StartRoutine(FollowMouse());
    } else if (obj.Clear) {
        StopFollowing();
        Show(clickDrag, false);
        Show(img, false);
    }
}

Engine::Routine ClickDataImage::FollowMouse() {
    while (true) {
        PlaceAt(Engine::Input::GetMousePosition());
        co_await Engine::NextFrame{};
    }
}

Engine::Routine ClickDataImage::FollowTarget(Engine::Handle<Engine::GameObject> target) {
    while (true) {
        if (const Engine::GameObject* object = target.Get()) {
            if (const auto point = ScreenPointOf(*object)) {
                PlaceAt(*point);
            }
        }
        co_await Engine::NextFrame{};
    }
}

void ClickDataImage::PlaceAt(glm::vec2 screenPoint) const {
    auto* layout = GetGameObject().GetComponent<Engine::RectTransform>();
    if (layout == nullptr) {
        return;
    }
    const glm::vec2 scale = ParentScale(GetGameObject());
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    const Engine::Rect rect = layout->GetScreenRect();
    const glm::vec2 pivot = rect.GetMin() + layout->pivot * rect.GetSize();
    layout->anchoredPosition += (screenPoint - pivot) / scale;
}

void ClickDataImage::StopFollowing() {
    _coroutine.Stop();
    _coroutine = {};
}

}  // namespace Project::Scripts::UI

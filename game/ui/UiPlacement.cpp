/*
 * Places, moves and scales UI elements by screen pixels. GetAnchoredPositionAt does the
 * conversion: it measures the gap in pixels between the element's pivot and the wanted point,
 * divides it by what ParentScale finds above the element, and adds the result to the present
 * anchored position. PlaceAt writes that position at once and MoveTo tweens towards it; both leave
 * the element alone when there is no such position. Nothing is kept between calls.
 */
#include "game/ui/UiPlacement.h"

#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Project::Scripts::UI {
namespace {

// Screen pixels per unit of the element's anchored position: the canvas' scale and the scales of
// the layout rectangles between the canvas and the element.
glm::vec2 ParentScale(const Engine::GameObject& object) {
    glm::vec2 scale(1.0f);
    // Starts at the parent: the element's own scale does not change how far a unit of its anchored
    // position reaches.
    for (const Engine::Transform* t = object.GetTransform().GetParent(); t != nullptr;
         t = t->GetParent()) {
        const Engine::GameObject& ancestor = t->GetGameObject();
        if (const auto* canvas = ancestor.GetComponent<Engine::Canvas>()) {
            // The walk ends at the nearest canvas. A parent scaled 1.5 under a canvas factor of 2
            // gives 3, so 30 pixels are 10 units.
            return scale * canvas->GetScaleFactor();
        }
        if (ancestor.GetComponent<Engine::RectTransform>() != nullptr) {
            const glm::vec3 own = ancestor.GetTransform().GetLocalScale();
            scale *= glm::vec2(own.x, own.y);
        }
    }
    return scale;
}

glm::vec2 PivotOnScreen(const Engine::RectTransform& layout) {
    const Engine::Rect rect = layout.GetScreenRect();
    // The pivot is a fraction of the rectangle: a minimum of (100, 50), a size of (200, 40) and a
    // pivot of (0.5, 0.5) give (200, 70).
    return rect.GetMin() + layout.pivot * rect.GetSize();
}

}  // namespace

std::optional<glm::vec2> UiPlacement::GetScreenPointOf(const Engine::GameObject& object) {
    if (const auto* layout = object.GetComponent<Engine::RectTransform>()) {
        return PivotOnScreen(*layout);
    }
    if (const Engine::Camera* camera = Engine::Camera::GetMain(object.GetScene())) {
        const glm::vec3 point = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
        return glm::vec2(point.x, point.y);
    }
    return std::nullopt;
}

std::optional<glm::vec2> UiPlacement::GetAnchoredPositionAt(const Engine::GameObject& element,
                                                            glm::vec2 screenPoint) {
    const auto* layout = element.GetComponent<Engine::RectTransform>();
    if (layout == nullptr) {
        return std::nullopt;
    }
    const glm::vec2 scale = ParentScale(element);
    // One flat axis is enough to refuse, since the division below is done on both.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return std::nullopt;
    }
    return layout->anchoredPosition + (screenPoint - PivotOnScreen(*layout)) / scale;
}

void UiPlacement::PlaceAt(Engine::GameObject& element, glm::vec2 screenPoint) {
    if (const auto position = GetAnchoredPositionAt(element, screenPoint)) {
        // The component needs no null check: a position comes back only for an element that has
        // one.
        element.GetComponent<Engine::RectTransform>()->anchoredPosition = *position;
    }
}

Engine::TweenHandle UiPlacement::MoveTo(Engine::GameObject& element, glm::vec2 screenPoint,
                                        float seconds) {
    // The target is worked out once, here; a canvas or parent rescaled during the tween does not
    // shift it.
    const auto position = GetAnchoredPositionAt(element, screenPoint);
    if (!position) {
        return {};
    }
    auto* tweens = element.GetScene().GetRuntime().GetSubsystem<Engine::TweenManager>();
    if (tweens == nullptr) {
        Engine::Log::Error("cannot move \"" + element.GetName() +
                           "\": the runtime has no TweenManager");
        return {};
    }
    const Engine::Handle<Engine::GameObject> owner(element);
    // The layout is looked up on each step: the tween ends quietly with its object.
    auto layoutOf = [owner] { return owner->GetComponent<Engine::RectTransform>(); };
    // The tween runs on three components, so z is filled with zero and dropped again on writing.
    return tweens->To(
        owner,
        [layoutOf] {
            const Engine::RectTransform* layout = layoutOf();
            return layout != nullptr ? glm::vec3(layout->anchoredPosition, 0.0f) : glm::vec3(0.0f);
        },
        [layoutOf](glm::vec3 value) {
            if (Engine::RectTransform* layout = layoutOf()) {
                layout->anchoredPosition = glm::vec2(value);
            }
        },
        glm::vec3(*position, 0.0f), seconds);
}

Engine::TweenHandle UiPlacement::ScaleTo(Engine::GameObject& element, glm::vec2 scale,
                                         float seconds) {
    const float depth = element.GetTransform().GetLocalScale().z;
    return Engine::Tween::Scale(element, glm::vec3(scale, depth), seconds);
}

}  // namespace Project::Scripts::UI

/*
 * Turns the primary pointer's state into button clicks. At the start of a frame a press stores the
 * button under the pointer, and a release clicks it only if the same button is found there again.
 * Both lookups go through the UI ray cast and share one hit list, which each query overwrites.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace Engine {

Button* EventSystem::ButtonAt(glm::vec2 screenPoint) {
    const Scene* scene = GetRuntime().TryGetActiveScene();
    if (scene == nullptr) {
        return nullptr;
    }
    UiRaycast::RaycastAll(*scene, screenPoint, _hits);
    if (_hits.empty()) {
        return nullptr;
    }
    // Only the frontmost hit counts. If neither it nor an ancestor carries a button, the result is
    // null even when a button lies further back.
    const GameObject* front = _hits.front().gameObject.Get();
    Button* button = front != nullptr ? front->GetComponentInParent<Button>() : nullptr;
    return button != nullptr && button->IsClickable() ? button : nullptr;
}

bool EventSystem::IsPointerOverUi() {
    const Scene* scene = GetRuntime().TryGetActiveScene();
    if (scene == nullptr) {
        return false;
    }
    UiRaycast::RaycastAll(*scene, GetRuntime().GetServices().Get<InputState>().GetMousePosition(),
                          _hits);
    return !_hits.empty();
}

void EventSystem::OnFrameBegin() {
    const InputState& input = GetRuntime().GetServices().Get<InputState>();
    if (!_warnedNoInput && GetRuntime().GetSubsystem<Input>() == nullptr) {
        _warnedNoInput = true;
        Log::Warning("the UI event system has no Input subsystem to read: no button is pressed");
    }
    const glm::vec2 point = input.GetMousePosition();
    // The press is handled before the release, so both arriving in one frame still make a click.
    if (input.GetMouseButtonDown(0)) {
        _pressed = ButtonAt(point);
    }
    if (input.GetMouseButtonUp(0)) {
        Button* pressed = _pressed.Get();
        // Cleared before the click, so actions run by it already see no pressed button, and a
        // release elsewhere forgets the press too.
        _pressed.Reset();
        if (pressed != nullptr && ButtonAt(point) == pressed) {
            pressed->Click();
        }
    }
}

void EventSystem::OnSceneUnloading(Scene& /*scene*/) {
    _pressed.Reset();
}

}  // namespace Engine

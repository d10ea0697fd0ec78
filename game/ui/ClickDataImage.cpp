/*
 * Keeps the dragged weapon's picture in place, driven by messages from the signal bus. Set shows
 * both images and starts one routine that moves the element every frame; Clear stops the routine
 * and hides the images. The routine's handle also serves as the record of whether the picture is
 * showing.
 */
#include "game/ui/ClickDataImage.h"

#include "engine/input/Input.h"
#include "framework/signal/SignalBus.h"
#include "game/ui/UiPlacement.h"

namespace Project::Scripts::UI {
namespace {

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
    // A message with neither flag changes nothing.
    if (obj.Set) {
        // A second Set may come without a Clear between; two routines would then move the same
        // element.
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
        PlaceAt(GetServices().Get<Engine::InputState>().GetMousePosition());
        co_await Engine::NextFrame{};
    }
}

Engine::Routine ClickDataImage::FollowTarget(Engine::Handle<Engine::GameObject> target) {
    while (true) {
        // If the target is gone the element stays where it last stood, and the routine runs on
        // until a Clear or a new Set.
        if (const Engine::GameObject* object = target.Get()) {
            if (const auto point = UiPlacement::GetScreenPointOf(*object)) {
                PlaceAt(*point);
            }
        }
        co_await Engine::NextFrame{};
    }
}

void ClickDataImage::PlaceAt(glm::vec2 screenPoint) const {
    UiPlacement::PlaceAt(GetGameObject(), screenPoint);
}

void ClickDataImage::StopFollowing() {
    _coroutine.Stop();
    _coroutine = {};
}

}  // namespace Project::Scripts::UI

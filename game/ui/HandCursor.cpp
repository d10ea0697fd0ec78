/*
 * Draws a hand at the pointer and a ring at each press of the main button. Update reads the input
 * every frame and calls Click, which resets the ring and starts a scale and a fade tween; when the
 * fade ends, ResetRing hides the ring again.
 */
#include "game/ui/HandCursor.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "game/ui/UiPlacement.h"

namespace Project::Scripts::UI {

void HandCursor::OnEnable() {
    // Measured only once: on a later enabling the ring might be partly spread, and that size would
    // become its start scale.
    if (_measured) {
        return;
    }
    _measured = true;
    if (const Engine::Image* image = ring.Get()) {
        startRing = image->GetTransform().GetLocalScale();
    }
}

void HandCursor::Update() {
    if (GetServices().Get<Engine::InputState>().GetMouseButtonDown(0)) {
        Click();
    }
    Engine::GameObject* cursor = handCursor.Get();
    if (cursor == nullptr) {
        return;
    }
    if (GetServices().Get<Engine::InputState>().GetKeyDown(Engine::KeyCode::Space)) {
        cursor->SetActive(false);
    }
    if (GetServices().Get<Engine::InputState>().GetKeyUp(Engine::KeyCode::Space)) {
        cursor->SetActive(true);
    }
    // The hand is placed even while hidden, so it comes back at the pointer.
    UiPlacement::PlaceAt(*cursor, GetServices().Get<Engine::InputState>().GetMousePosition());
}

void HandCursor::Click() {
    ResetRing();
    Engine::Image* image = ring.Get();
    if (image == nullptr) {
        return;
    }
    image->GetGameObject().SetActive(true);
    scaleTw.Kill();
    scaleTw = Engine::Tween::Scale(image->GetTransform(), startRing * kRingSpread, kRingSeconds);
    fadeTw.Kill();
    const Engine::Handle<HandCursor> self(this);
    // The fade stops at an alpha of 0.1, so the ring has to be hidden by the reset. The handle
    // covers a component that is gone by then.
    fadeTw = Engine::Tween::FadeImage(*image, kRingEndAlpha, kRingSeconds).OnComplete([self] {
        if (HandCursor* cursor = self.Get()) {
            cursor->ResetRing();
        }
    });
}

void HandCursor::ResetRing() {
    Engine::Image* image = ring.Get();
    if (image == nullptr) {
        return;
    }
    image->GetGameObject().SetActive(false);
    image->color.a = 1.0f;
    image->GetTransform().SetLocalScale(startRing);
}

}  // namespace Project::Scripts::UI

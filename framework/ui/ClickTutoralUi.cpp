/*
 * Shows and hides the tutorial pointer in answer to two signals, one of which also moves it. Both
 * signals end in Show, which either reveals the view and schedules the animation through the wait
 * system or hides everything. The handle in _coroutine holds the one pending start, and both paths
 * cancel it before going on.
 */
#include "framework/ui/ClickTutoralUi.h"

#include "engine/core/GameObject.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"

namespace Template::Scripts::UI::Tutorial {

namespace {

constexpr float kAnimationDelay = 0.5f;

void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(active);
    }
}

void SetAnimatorEnabled(Engine::Animator* animator, bool enabled) {
    if (animator != nullptr) {
        animator->SetEnabled(enabled);
    }
}

}  // namespace

void ClickTutoralUi::DeclareFields(DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<DI::In>(_waitSystem);
}

void ClickTutoralUi::OnSyncStart() {
    // Hidden before the subscriptions, so the pointer stays out of sight until a signal asks for
    // it.
    StopAnimation();
    _signalBus->Sub(*this, &ClickTutoralUi::OnTutorialSignal);
    _signalBus->Sub(*this, &ClickTutoralUi::OnTutorialPos);
}

void ClickTutoralUi::Show(bool value) {
    if (value) {
        StartAnimation();
    } else {
        StopAnimation();
    }
}

void ClickTutoralUi::OnTutorialSignal(ClickTutorialSignal obj) {
    Show(obj.IsActive);
}

void ClickTutoralUi::OnTutorialPos(ClickTutorialAnchorPositionSignal obj) {
    // Moved before it is shown, so the pointer does not appear at its old place first; a hiding
    // signal moves it too.
    if (Engine::RectTransform* view = _view.Get()) {
        view->anchoredPosition = {obj.Position.x, obj.Position.y};
    }
    Show(obj.IsActive);
}

void ClickTutoralUi::StartAnimation() {
    SetActive(_view.Get(), true);
    // Repeated starts lead to one animation start, half a second after the last of them.
    CancelPendingStart();
    // An animation already running is left alone by a repeated start, since only StopAnimation
    // disables the animator.
    _coroutine = _waitSystem->WaitRoutine(kAnimationDelay, *this, [this] {
        SetActive(_animator1.Get(), true);
        SetAnimatorEnabled(_animator1.Get(), true);
    });
}

void ClickTutoralUi::StopAnimation() {
    // A start still waiting would bring the pointer back after it was hidden.
    CancelPendingStart();
    SetActive(_view.Get(), false);
    SetAnimatorEnabled(_animator1.Get(), false);
    SetActive(_animator1.Get(), false);
}

void ClickTutoralUi::CancelPendingStart() {
    // The first call comes from OnSyncStart, when the handle holds no routine yet.
    _coroutine.Stop();
    _coroutine = {};
}

}  // namespace Template::Scripts::UI::Tutorial

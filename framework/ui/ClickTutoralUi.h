#pragma once

#include <glm/glm.hpp>

#include "engine/core/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::RuntimeUtils {
class WaitSystem;
}

namespace Template::Scripts::UI::Tutorial {

// A tap pointer over the UI: shown at once where it is asked to be, animating half a second later.
class ClickTutoralUi : public DI::InjectedMono {
public:
    // Shows or hides the pointer where it stands.
    struct ClickTutorialSignal {
        bool IsActive = false;

        template <class Visit>
        void VisitFields(Visit&& visit) const {
            visit("IsActive", IsActive);
        }
    };
    // Moves the pointer to the anchored position (x, y), then shows or hides it.
    struct ClickTutorialAnchorPositionSignal {
        bool IsActive = false;
        glm::vec3 Position{0.0f};

        template <class Visit>
        void VisitFields(Visit&& visit) const {
            visit("IsActive", IsActive);
            visit("Position", Position);
        }
    };

    // The pointer view, placed by its anchored position.
    void SetView(Engine::Handle<Engine::RectTransform> view) noexcept { _view = view; }
    // The pointer's animation, on an object of its own.
    void SetAnimator(Engine::Handle<Engine::Animator> animator) noexcept { _animator1 = animator; }

    void Show(bool value);
    void OnTutorialSignal(ClickTutorialSignal obj);
    void OnTutorialPos(ClickTutorialAnchorPositionSignal obj);
    void StartAnimation();
    void StopAnimation();

protected:
    void DeclareFields(DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    void CancelPendingStart();

    Engine::Handle<Engine::RectTransform> _view;
    Engine::Handle<Engine::Animator> _animator1;
    Engine::Handle<RuntimeUtils::WaitSystem> _waitSystem;
    Engine::RoutineHandle _coroutine;
};

}  // namespace Template::Scripts::UI::Tutorial

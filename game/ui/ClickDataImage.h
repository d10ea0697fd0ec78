#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/di/InjectedMono.h"
#include "game/ui/OnSetClickImageData.h"

namespace Project::Scripts::UI {

// The picture of the weapon being dragged: shown from the pick-up, kept under the finger (or on a
// tutorial's target) every frame, hidden when the weapon is let go.
class ClickDataImage : public Template::Scripts::DI::InjectedMono {
public:
    // Set in the scene: the element sized to the picture, the picture, and a second image shown
    // for as long as a weapon is dragged.
    Engine::Handle<Engine::RectTransform> rectTr;
    Engine::Handle<Engine::Image> img;
    Engine::Handle<Engine::Image> clickDrag;

    void SetImageData(OnSetClickImageData obj);

    // Whether the picture is shown, following the pointer or a target.
    [[nodiscard]] bool IsShowing() const noexcept { return _coroutine.IsRunning(); }

protected:
    void OnSyncStart() override;

private:
    Engine::Routine FollowMouse();
    Engine::Routine FollowTarget(Engine::Handle<Engine::GameObject> target);
    // Moves this component's element so that its pivot sits at the screen point.
    void PlaceAt(glm::vec2 screenPoint) const;
    void StopFollowing();

    Engine::RoutineHandle _coroutine;
};

}  // namespace Project::Scripts::UI

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::UI::StartMenu {

// The tap-to-start overlay of a level scene: the first release of the pointer anywhere on the
// screen starts the level, after which the overlay and its checks are gone for good.
class StartMenu : public DI::InjectedMono {
public:
    // Fired once per level scene, when the player starts the level.
    struct OnStartLevel {};

    // The overlay's object, shown from the second frame on until the level starts.
    void SetView(Engine::Handle<Engine::GameObject> view) noexcept { _view = view; }
    [[nodiscard]] Engine::Handle<Engine::GameObject> GetView() const noexcept { return _view; }

    void Start() override;
    void Update() override;

private:
    Engine::Routine ShowView();

    Engine::Handle<Engine::GameObject> _view;
};

}  // namespace Template::Scripts::UI::StartMenu

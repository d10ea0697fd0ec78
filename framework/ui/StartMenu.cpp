#include "framework/ui/StartMenu.h"

#include "engine/input/Input.h"
#include "framework/signal/SignalBus.h"

namespace Template::Scripts::UI::StartMenu {

void StartMenu::Start() {
    StartRoutine(ShowView());
}

void StartMenu::Update() {
    if (!GetServices().Get<Engine::InputState>().GetMouseButtonUp(0)) {
        return;
    }
    _signalBus->Fire(OnStartLevel{});
    if (Engine::GameObject* view = _view.Get()) {
        view->SetActive(false);
    }
    // Also ends the routine that would show the overlay, should it not have run yet.
    GetGameObject().SetActive(false);
}

Engine::Routine StartMenu::ShowView() {
    co_await Engine::NextFrame{};
    if (Engine::GameObject* view = _view.Get()) {
        view->SetActive(true);
    }
}

}  // namespace Template::Scripts::UI::StartMenu

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/ui/UiProgressData.h"

namespace Template::Scripts::UI::Progress {

class UiProgressViewBar;

// The level progress panel: shown or hidden, with its bar brought up to date, on each event. Until
// one comes it stays as the scene made it.
class UiProgressView : public Engine::Behaviour {
public:
    Engine::Handle<Engine::GameObject> _panel;
    Engine::Handle<UiProgressViewBar> _viewBar;

    void SignalOnEvent(UiProgressData data);
};

}  // namespace Template::Scripts::UI::Progress

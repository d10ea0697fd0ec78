#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::UI::WinLose {

// One of the two views at the end of a level: shown with the amount earned, and its button raises
// the actions bound to it (next level or replay).
class FinishView : public DI::InjectedMono {
public:
    Engine::Handle<Engine::GameObject> _view;
    // Optional: the element that shows the amount, and the text that receives it.
    Engine::Handle<Engine::GameObject> _earn;
    Engine::Handle<Engine::Text> _earnText;
    Engine::ActionList _onPress;

    void Show(bool showEarn, int amountEarn);
    // What the view's button calls.
    void OnCollect();

protected:
    void OnSyncStart() override;
};

}  // namespace Template::Scripts::UI::WinLose

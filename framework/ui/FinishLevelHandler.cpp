/*
 * Reacts to the end of a level: a win is paid into the MoneySystem and opens the success view, a
 * loss only opens the fail view. The next and replay actions go to the scene progression. Each
 * dependency is looked up when needed, and one that is absent is reported through Complain while
 * the rest of the step still runs.
 */
#include "framework/ui/FinishLevelHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/levels/SceneProgression.h"
#include "framework/monetization/MoneySystem.h"
#include "framework/signal/SignalBus.h"
#include "framework/ui/FinishView.h"

namespace Template::Scripts::UI::WinLose {

void FinishLevelHandler::DeclareFields(DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<DI::In>(_money);
}

void FinishLevelHandler::OnSyncStart() {
    _signalBus->Sub(*this, &FinishLevelHandler::OnFinishLevel);
}

// Every winning signal pays, so a level's end has to be announced once. ShowPoints affects only
// the display: a win with 50 points and ShowPoints false still adds 50.
void FinishLevelHandler::OnFinishLevel(FinishSignal obj) {
    if (obj.IsWin) {
        if (Monetization::MoneySystem* money = _money.Get()) {
            money->Add(obj.AmountOfPoints);
        } else {
            Complain("no MoneySystem in the scene to pay the reward of " +
                     std::to_string(obj.AmountOfPoints));
        }
        // Reached even when the reward could not be paid, so the player still gets the view with
        // its button.
        ShowView(_success, "success", obj.ShowPoints, obj.AmountOfPoints);
    } else {
        // A lost level pays nothing and shows no amount.
        ShowView(_fail, "fail", false, obj.AmountOfPoints);
    }
}

void FinishLevelHandler::OnPressNext() {
    if (Levels::SceneProgression* progression = _sceneProgression.Get()) {
        progression->LoadNextScene(true);
        return;
    }
    Complain("no SceneProgression in the scene to load the next level");
}

void FinishLevelHandler::OnPressReplay() {
    if (Levels::SceneProgression* progression = _sceneProgression.Get()) {
        progression->ReloadScene();
        return;
    }
    Complain("no SceneProgression in the scene to replay the level");
}

void FinishLevelHandler::ShowView(const Engine::Handle<FinishView>& view, const char* field,
                                  bool showEarn, int amountEarn) const {
    if (FinishView* v = view.Get()) {
        v->Show(showEarn, amountEarn);
        return;
    }
    // Without its view the level would end on a screen with nothing to press.
    Complain(std::string("no ") + field + " view to show (field \"" + field + "\" is not set)");
}

// Names the scene object, so that the log line tells which handler is not set up.
void FinishLevelHandler::Complain(const std::string& what) const {
    Engine::Log::Error("FinishLevelHandler \"" + GetGameObject().GetName() + "\": " + what);
}

}  // namespace Template::Scripts::UI::WinLose

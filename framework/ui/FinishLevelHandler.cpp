#include "framework/ui/FinishLevelHandler.h"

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

void FinishLevelHandler::OnFinishLevel(FinishSignal obj) {
    if (obj.IsWin) {
        _money->Add(obj.AmountOfPoints);
        _success->Show(obj.ShowPoints, obj.AmountOfPoints);
    } else {
        _fail->Show(false, obj.AmountOfPoints);
    }
}

void FinishLevelHandler::OnPressNext() {
    _sceneProgression->LoadNextScene(true);
}

void FinishLevelHandler::OnPressReplay() {
    _sceneProgression->ReloadScene();
}

}  // namespace Template::Scripts::UI::WinLose

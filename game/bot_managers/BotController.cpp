/*
 * Ties one bot to the start and end of a level. OnSyncStart subscribes to the finish signal,
 * OnSyncAfterStart finds the state machine and puts it in Idle, and OnFinishLevel picks the
 * closing state. In a tutorial level both start steps switch the bot's object off and return
 * early.
 */
#include "game/bot_managers/BotController.h"

#include "engine/core/GameObject.h"
#include "framework/signal/SignalBus.h"
#include "game/bot_managers/BotStateMachine.h"
#include "game/bot_managers/States.h"
#include "game/general/OnFinishLevel.h"
#include "game/system/Saves.h"

namespace Project::Scripts::BotManagers {

using BotStates::States;

void BotController::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(_saves);
}

bool BotController::InTutorialLevel() const {
    const System::Saves* saves = _saves.Get();
    // Without a save object the level counts as an ordinary one and the bot stays on.
    return saves != nullptr && (saves->IsFirstLevelOne() || saves->IsFirstLevelTwo());
}

void BotController::OnSyncStart() {
    if (InTutorialLevel()) {
        GetGameObject().SetActive(false);
        return;
    }
    _signalBus->Sub(*this, &BotController::OnFinishLevel);
}

void BotController::OnSyncAfterStart() {
    if (InTutorialLevel()) {
        GetGameObject().SetActive(false);
        return;
    }
    stateMachine = Engine::Handle<BotStateMachine>(GetComponent<BotStateMachine>());
    stateMachine->SetState(States::Idle);
}

void BotController::OnFinishLevel(General::OnFinishLevel obj) {
    // The handle is empty until OnSyncAfterStart has stored the state machine.
    if (stateMachine.IsNone()) {
        return;
    }
    // Win sends the bot to Lose. Otherwise FinisWin decides: true gives Win, false gives Fire.
    if (obj.Win) {
        stateMachine->SetState(States::Lose);
    } else if (!obj.FinisWin) {
        stateMachine->SetState(States::Fire);
    } else {
        stateMachine->SetState(States::Win);
    }
}

}  // namespace Project::Scripts::BotManagers

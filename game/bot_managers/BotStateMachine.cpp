/*
 * Supplies the bot-specific parts of a general state machine: which objects it needs, which states
 * it has and what each state receives. DeclareFields marks the handles to be filled, DeclareStates
 * pairs state names with classes, and BindState copies the handles into a state. The states then
 * work through those copies and do not look up the shared objects themselves.
 */
#include "game/bot_managers/BotStateMachine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/utils/Hammer.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/bot_managers/States.h"
#include "game/bot_managers/WayPointsSystem.h"
#include "game/bot_managers/bot_states/BotBuilding.h"
#include "game/bot_managers/bot_states/BotIdle.h"
#include "game/bot_managers/bot_states/BotLooking.h"
#include "game/bot_managers/bot_states/BotLose.h"
#include "game/bot_managers/bot_states/BotWalking.h"
#include "game/bot_managers/bot_states/BotWin.h"
#include "game/bot_managers/bot_states/Fire.h"
#include "game/bot_managers/bot_states/GoToBuild.h"
#include "game/system/Configs.h"
#include "game/weapon/AKWeapon.h"

namespace Project::Scripts::BotManagers {

void BotStateMachine::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    // The base class marks its own fields first; leaving this call out would drop them from the
    // list.
    StMachine::DeclareFields(fields);
    using Template::Scripts::DI::GetChild;
    using Template::Scripts::DI::In;
    fields.Mark<In>(_wayPointsSystem);
    fields.Mark<In>(_botsRepairManager);
    fields.Mark<In>(_configs);
    fields.Mark<GetChild>(_akWeapon);
    fields.Mark<GetChild>(_hammer);
}

void BotStateMachine::DeclareStates(Resources::MUtils::StateMachine::StateTable& table) {
    using namespace BotStates;
    // The names come from the same States constants that callers pass to SetState, so a state
    // added there needs an entry here as well. The table takes std::string keys, hence the
    // conversion from string_view.
    table.Add<BotIdle>(std::string(States::Idle))
        .Add<BotWalking>(std::string(States::Walking))
        .Add<BotBuilding>(std::string(States::Building))
        .Add<BotStates::GoToBuild>(std::string(States::GoToBuild))
        .Add<BotLooking>(std::string(States::Looking))
        .Add<BotWin>(std::string(States::Win))
        .Add<BotLose>(std::string(States::Lose))
        .Add<BotStates::Fire>(std::string(States::Fire));
}

void BotStateMachine::BindState(Resources::MUtils::StateMachine::State& state) {
    // A state that does not derive from BotState has none of the members set below, so it is left
    // as it is.
    auto* bot = dynamic_cast<BotStates::BotState*>(&state);
    if (bot == nullptr) {
        return;
    }
    // The agent and the data are looked up on the bot's own object. The other handles are copied
    // as they stand at this moment, so injection must have filled them before a state is bound.
    bot->Agent = Engine::Handle<Engine::NavMeshAgent>(GetComponent<Engine::NavMeshAgent>());
    bot->WayPoints = _wayPointsSystem;
    bot->BotsRepairManager = _botsRepairManager;
    bot->BotData = Engine::Handle<BotData>(GetComponent<BotData>());
    bot->Configs = _configs;
    bot->Weapon = _akWeapon;
    bot->Hammer = _hammer;
}

}  // namespace Project::Scripts::BotManagers

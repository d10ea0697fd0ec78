#pragma once

#include "engine/core/Handle.h"
#include "framework/state_machine/StMachine.h"

class Hammer;
namespace Project::Scripts {
class AKWeapon;
}
namespace Project::Scripts::System {
class Configs;
}

namespace Project::Scripts::BotManagers {

class BotsRepairManager;
class WayPointsSystem;

// A bot's state machine: registers the eight bot states found on the bot and hands each what a
// bot needs — its agent, data, gun and hammer, and the level's waypoints, bookkeeping and
// configuration.
class BotStateMachine : public Resources::MUtils::StateMachine::StMachine {
protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void DeclareStates(Resources::MUtils::StateMachine::StateTable& table) override;
    void BindState(Resources::MUtils::StateMachine::State& state) override;

private:
    Engine::Handle<WayPointsSystem> _wayPointsSystem;
    Engine::Handle<BotsRepairManager> _botsRepairManager;
    Engine::Handle<System::Configs> _configs;
    Engine::Handle<Project::Scripts::AKWeapon> _akWeapon;
    Engine::Handle<::Hammer> _hammer;
};

}  // namespace Project::Scripts::BotManagers

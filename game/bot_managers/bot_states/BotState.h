#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "framework/state_machine/State.h"
#include "game/bot_managers/ReparableObjectData.h"

class Hammer;
namespace Engine {
class NavMeshAgent;
}
namespace Project::Scripts {
class AKWeapon;
}
namespace Project::Scripts::System {
class Configs;
}
namespace Project::Scripts::BotManagers {
class BotData;
class BotsRepairManager;
class WayPointsSystem;
}  // namespace Project::Scripts::BotManagers

namespace Project::Scripts::BotManagers::BotStates {

// One of a bot's eight states, with what the bot's machine hands every state: the agent that
// walks the bot, the level's waypoints and repair bookkeeping, the bot's shared data, the
// configuration, its gun and its hammer.
class BotState : public Resources::MUtils::StateMachine::State {
public:
    // Reports the change to the state trace, then enters.
    void StateEnter() final;

    Engine::Handle<Engine::NavMeshAgent> Agent;
    Engine::Handle<BotManagers::WayPointsSystem> WayPoints;
    Engine::Handle<BotManagers::BotsRepairManager> BotsRepairManager;
    Engine::Handle<BotManagers::BotData> BotData;
    Engine::Handle<System::Configs> Configs;
    Engine::Handle<Project::Scripts::AKWeapon> Weapon;
    Engine::Handle<::Hammer> Hammer;

protected:
    virtual void Enter() = 0;

    // Gives the bot a new assignment, or none. An assignment that is dropped for another one, or
    // for none, gives its point back to the bookkeeping: its pieces have not been rebuilt, and a
    // later check must be able to hand them out again.
    void SetAssignment(std::shared_ptr<ReparableObjectData> next);
    [[nodiscard]] const std::shared_ptr<ReparableObjectData>& GetAssignment() const;

    // Turns the bot about the vertical axis towards `direction` plus `offsetDegrees`, by the
    // frame's share (its duration times 5) of the way; with `keepTilt` it keeps its own X and Z
    // angles, else it stands upright. A direction with no horizontal length, such as a target
    // straight above, keeps the rotation as it is.
    void TurnTowards(glm::vec3 direction, float offsetDegrees, bool keepTilt);

    // Shows or hides the object that carries `part` (the gun, the hammer), when there is one.
    static void SetPartActive(const Engine::Component* part, bool active);
};

}  // namespace Project::Scripts::BotManagers::BotStates

#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "game/bot_managers/ReparableObjectData.h"
#include "game/bot_managers/bot_states/BotState.h"

namespace Project::Scripts::BotManagers::BotStates {

// "Walking": walks to a random waypoint and waits in the repair queue; the bot queues again on
// every entry.
class BotWalking : public BotState {
public:
    static constexpr float kSpeed = 2.5f;
    // How close to the target counts as arrived.
    static constexpr float kArrivalDistance = 0.5f;

    void StateUpdate() override;
    void StateFixedUpdate() override {}
    void StateExit() override {}

    // The bot's queue entry was served: it takes the piece and runs to it.
    void Repair(std::shared_ptr<ReparableObjectData> reparableData);

protected:
    void Enter() override;

private:
    glm::vec3 targetWayPoint{0.0f};
    // Arrival counts only from 1 s after entering, so that a bot that starts next to its target
    // still walks a little before it looks around.
    bool arrivalEnabled = false;
};

}  // namespace Project::Scripts::BotManagers::BotStates

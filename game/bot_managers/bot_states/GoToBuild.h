#pragma once

#include <memory>

#include "game/bot_managers/ReparableObjectData.h"
#include "game/bot_managers/bot_states/BotState.h"

namespace Project::Scripts::BotManagers::BotStates {

// "GoToBuild": runs to the repair point of the assigned piece; builds once there.
class GoToBuild : public BotState {
public:
    static constexpr float kSpeed = 5.0f;
    static constexpr float kArrivalDistance = 1.0f;

    void StateUpdate() override;
    void StateFixedUpdate() override {}
    void StateExit() override {}

protected:
    void Enter() override;

private:
    void RunTo(const std::shared_ptr<ReparableObjectData>& data);

    // The assignment the agent is running for; a newer one sends the bot to its own point.
    std::shared_ptr<ReparableObjectData> heading;
};

}  // namespace Project::Scripts::BotManagers::BotStates

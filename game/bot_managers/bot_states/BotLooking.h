#pragma once

#include "game/bot_managers/bot_states/BotState.h"

namespace Project::Scripts::BotManagers::BotStates {

// "Looking": stands at a waypoint and looks around for 5 s, then walks on.
class BotLooking : public BotState {
public:
    static constexpr float kLookTime = 5.0f;

    void StateUpdate() override;
    void StateFixedUpdate() override {}
    void StateExit() override {}

protected:
    void Enter() override;

private:
    float stateTime = 0.0f;
};

}  // namespace Project::Scripts::BotManagers::BotStates

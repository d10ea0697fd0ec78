#pragma once

#include "game/bot_managers/bot_states/BotState.h"

namespace Project::Scripts::BotManagers::BotStates {

// "Idle": the first state of every bot; puts the gun and the hammer away and starts walking.
class BotIdle : public BotState {
public:
    void StateUpdate() override {}
    void StateFixedUpdate() override {}
    void StateExit() override {}
    // Does nothing: an idle bot has not begun to move.
    void StopMoving() {}

protected:
    void Enter() override;
};

}  // namespace Project::Scripts::BotManagers::BotStates

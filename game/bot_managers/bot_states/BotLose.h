#pragma once

#include "game/bot_managers/bot_states/BotState.h"

namespace Project::Scripts::BotManagers::BotStates {

// "Lose": the player has broken the whole wall; the bot stops and shows its defeat.
class BotLose : public BotState {
public:
    void StateUpdate() override {}
    void StateFixedUpdate() override {}
    void StateExit() override {}

protected:
    void Enter() override;
};

}  // namespace Project::Scripts::BotManagers::BotStates

#pragma once

#include "game/bot_managers/bot_states/BotState.h"

namespace Project::Scripts::BotManagers::BotStates {

// "Win": the player has lost and the bot celebrates where it stands.
class BotWin : public BotState {
public:
    void StateUpdate() override {}
    void StateFixedUpdate() override {}
    void StateExit() override {}

protected:
    void Enter() override;
};

}  // namespace Project::Scripts::BotManagers::BotStates

#pragma once

#include "game/bot_managers/bot_states/BotState.h"

namespace Project::Scripts::BotManagers::BotStates {

// "Building": rebuilds the pieces waiting at its repair point one after another, hammering and
// facing each piece, with its fragments effect at its feet.
class BotBuilding : public BotState {
public:
    // Degrees added to the heading towards the piece, and to the repair point's heading for the
    // fragments effect. The bot model and the fragments template both face their +Z axis.
    static constexpr float kHeadingOffsetDegrees = 0.0f;

    void StateUpdate() override;
    void StateFixedUpdate() override {}
    void StateExit() override;

protected:
    void Enter() override;

private:
    void PlaceFragments();

    float buildTime = 0.0f;
};

}  // namespace Project::Scripts::BotManagers::BotStates

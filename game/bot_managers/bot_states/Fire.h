#pragma once

#include "engine/core/Handle.h"
#include "game/bot_managers/bot_states/BotState.h"

namespace Engine {
class Camera;
}

namespace Project::Scripts::BotManagers::BotStates {

// "Fire": the player has lost; the bot stops, turns to the camera and shoots at it.
class Fire : public BotState {
public:
    // Degrees added to the heading towards the camera: the bot model holds its gun along +Z.
    static constexpr float kHeadingOffsetDegrees = 0.0f;
    static constexpr float kShotInterval = 0.2f;

    void StateUpdate() override;
    void StateFixedUpdate() override {}
    void StateExit() override;

protected:
    void Enter() override;

private:
    Engine::Handle<Engine::Camera> camera;
    // Carried over from an earlier stay, so the first shot may come sooner.
    float fireTime = 0.0f;
};

}  // namespace Project::Scripts::BotManagers::BotStates

#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/bot_managers/ReparableObjectData.h"

namespace Project::Scripts::BotManagers {

// What a bot's states share: the piece it is going to or building, and its fragments effect.
class BotData : public Engine::Behaviour {
public:
    // None while the bot has no assignment.
    std::shared_ptr<ReparableObjectData> ReparableData;
    // Made on the bot's first build and reused for the rest of the level.
    Engine::Handle<Engine::GameObject> FragmentsPrefab;
};

}  // namespace Project::Scripts::BotManagers

#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Project::Scripts::General {
class ReparableObject;
}

namespace Project::Scripts::BotManagers {

// One broken piece waiting for a bot: the piece, the repair point it waits at, and the wall's two
// actions for the start and the end of its rebuilding. Shared by the point's waiting list and the
// bot that works on it.
struct ReparableObjectData {
    using PieceAction = std::function<void(Engine::Handle<General::ReparableObject>)>;

    Engine::Handle<General::ReparableObject> ReparableObject;
    Engine::Handle<Engine::GameObject> Point;
    PieceAction StartRepair;
    PieceAction Repair;
};

}  // namespace Project::Scripts::BotManagers

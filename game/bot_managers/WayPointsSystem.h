#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/di/SingleMono.h"

namespace Project::Scripts::BotManagers {

// The level's walking targets: hands the bots one random waypoint after another, never the same
// one twice in a row.
class WayPointsSystem : public Template::Scripts::DI::SingleMono {
public:
    // Set in the level scene; a level with bots needs at least two.
    std::vector<Engine::Handle<Engine::GameObject>> waypoints;

    // The position of the next target, drawn at random among the waypoints other than the last
    // one handed out. With a single waypoint that one comes back every time; with none there is
    // no target and the bot stays where it is.
    [[nodiscard]] std::optional<glm::vec3> GetNexPoint();

private:
    Engine::Handle<Engine::GameObject> lastWayPoint;
};

}  // namespace Project::Scripts::BotManagers

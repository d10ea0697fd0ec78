/*
 * Draws the next walking target at random while excluding the one handed out last. That memory
 * belongs to the system, not to a bot, so bots sharing a system also affect each other's draws.
 */
#include "game/bot_managers/WayPointsSystem.h"

#include <algorithm>

#include "extensions/ListExtensionMethods.h"

namespace Project::Scripts::BotManagers {

std::optional<glm::vec3> WayPointsSystem::GetNexPoint() {
    // Before the first draw lastWayPoint is none, so every live waypoint qualifies.
    const auto isOther = [&](const Engine::Handle<Engine::GameObject>& point) {
        return !point.IsNone() && point != lastWayPoint;
    };
    if (std::none_of(waypoints.begin(), waypoints.end(), isOther)) {
        // Nothing to move on to: the last target again, if it is still there.
        const auto live = std::find_if(waypoints.begin(), waypoints.end(),
                                       [](const auto& point) { return !point.IsNone(); });
        if (live == waypoints.end()) {
            return std::nullopt;
        }
        lastWayPoint = *live;
        return (*live)->GetTransform().GetPosition();
    }
    Engine::Handle<Engine::GameObject> drawn;
    // This loop can end only because the test above found at least one entry that qualifies.
    do {
        drawn = MCorvelUtils::ExtensionMethods::ListExtensionMethods::GetRandomItem(waypoints);
    } while (!isOther(drawn));
    lastWayPoint = drawn;
    return drawn->GetTransform().GetPosition();
}

}  // namespace Project::Scripts::BotManagers

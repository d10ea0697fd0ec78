/*
 * Registers the bot components, the eight state components and the bots' configuration, together
 * with the checks that judge level and configuration data. Waypoints are checked across a whole
 * scene, starting from its BotsRepairManager, while the repair time is checked on the
 * configuration itself. Findings go into a CheckReport rather than stopping the registration.
 */
#include "game/bot_managers/BotManagersRegistration.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/registry/CheckReport.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "game/bot_managers/BotConfigs.h"
#include "game/bot_managers/BotController.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/BotStateMachine.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/bot_managers/WayPointsSystem.h"
#include "game/bot_managers/bot_states/BotBuilding.h"
#include "game/bot_managers/bot_states/BotIdle.h"
#include "game/bot_managers/bot_states/BotLooking.h"
#include "game/bot_managers/bot_states/BotLose.h"
#include "game/bot_managers/bot_states/BotWalking.h"
#include "game/bot_managers/bot_states/BotWin.h"
#include "game/bot_managers/bot_states/Fire.h"
#include "game/bot_managers/bot_states/GoToBuild.h"

namespace Project::Scripts::BotManagers {
namespace {

// Bots walk from one waypoint to another and never to the same one twice in a row, so a level
// with bots needs two different ones.
void CheckWaypoints(const BotsRepairManager& manager, Engine::CheckReport& report) {
    // The manager serves only as the way into its scene; none of its own data is checked.
    const Engine::Scene& scene = manager.GetScene();
    // Without a BotController nothing asks for waypoints on a bot's behalf, so a level without
    // bots passes even when it has no waypoints.
    if (scene.FindObjectsOfType<BotController>(true).empty()) {
        return;
    }
    const std::vector<WayPointsSystem*> systems = scene.FindObjectsOfType<WayPointsSystem>(true);
    // There is no component to attach this finding to, hence the empty name and the early return.
    if (systems.empty()) {
        report.Problem("", "the level has bots but no WayPointsSystem with at least two waypoints");
        return;
    }
    for (const WayPointsSystem* system : systems) {
        // Empty handles and repeats do not count: a list of A, A and an empty entry gives one
        // different waypoint and is reported, while A, B, A gives two and passes. Each system must
        // pass by itself; waypoints are not added up across systems.
        std::vector<const Engine::GameObject*> different;
        for (const auto& point : system->waypoints) {
            if (const Engine::GameObject* object = point.Get();
                object != nullptr &&
                std::find(different.begin(), different.end(), object) == different.end()) {
                different.push_back(object);
            }
        }
        if (different.size() < 2) {
            report.Problem(system->GetGameObject(), "WayPointsSystem.waypoints",
                           "a level with bots needs at least two different waypoints");
        }
    }
}

}  // namespace

void RegisterBotManagersComponents(Engine::ComponentRegistry& registry) {
    registry.Register<BotsRepairManager>("BotsRepairManager").Check(&CheckWaypoints);
    registry.Register<BotData>("BotData");
    registry.Register<BotController>("BotController");
    registry.Register<BotStateMachine>("BotStateMachine");
    registry.Register<WayPointsSystem>("WayPointsSystem")
        .Field("waypoints", &WayPointsSystem::waypoints);

    using namespace BotStates;
    // These are component names, separate from the shorter names in States that the machine
    // switches by: BotIdle here, Idle there.
    registry.Register<BotIdle>("BotIdle");
    registry.Register<BotWalking>("BotWalking");
    registry.Register<BotLooking>("BotLooking");
    registry.Register<GoToBuild>("GoToBuild");
    registry.Register<BotBuilding>("BotBuilding");
    registry.Register<Fire>("Fire");
    registry.Register<BotWin>("BotWin");
    registry.Register<BotLose>("BotLose");
}

void RegisterBotManagersConfigs(Engine::ConfigRegistry& registry) {
    // Two rules bound RepairTime to 0 through 60 s, both ends included. NaN is caught by the first
    // rule alone, since it fails every comparison and so never counts as above the maximum.
    registry.Register<BotConfigs>("BotConfigs")
        .Field("RepairTime", &BotConfigs::RepairTime)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more")
        .Check([](const BotConfigs& bots, Engine::CheckReport& report) {
            if (bots.RepairTime > BotConfigs::kMaxRepairTime) {
                char text[64];
                // A RepairTime of 60.5 gives "must be at most 60 s, found 60.5 s". The %g format
                // keeps even huge values short enough for the buffer.
                std::snprintf(text, sizeof text, "must be at most %g s, found %g s",
                              static_cast<double>(BotConfigs::kMaxRepairTime),
                              static_cast<double>(bots.RepairTime));
                report.Problem("RepairTime", text);
            }
        });
}

}  // namespace Project::Scripts::BotManagers

#include "game/bot_managers/BotManagersRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "game/bot_managers/BotConfigs.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/BotsRepairManager.h"

namespace Project::Scripts::BotManagers {

void RegisterBotManagersComponents(Engine::ComponentRegistry& registry) {
    registry.Register<BotsRepairManager>("BotsRepairManager");
    registry.Register<BotData>("BotData");
}

void RegisterBotManagersConfigs(Engine::ConfigRegistry& registry) {
    registry.Register<BotConfigs>("BotConfigs")
        .Field("RepairTime", &BotConfigs::RepairTime)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more");
}

}  // namespace Project::Scripts::BotManagers

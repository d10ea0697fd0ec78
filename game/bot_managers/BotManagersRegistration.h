#pragma once

namespace Engine {
class ComponentRegistry;
class ConfigRegistry;
}  // namespace Engine

namespace Project::Scripts::BotManagers {

// The repair bookkeeping, the bots and their states, and the bots' configuration asset.
void RegisterBotManagersComponents(Engine::ComponentRegistry& registry);
void RegisterBotManagersConfigs(Engine::ConfigRegistry& registry);

}  // namespace Project::Scripts::BotManagers

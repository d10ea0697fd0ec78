#pragma once

namespace Engine {
class ComponentRegistry;
class ConfigRegistry;
}  // namespace Engine

namespace Project::Scripts::System {

// The level's configuration, tutorial tests and outcome, and the weapon configuration assets.
void RegisterSystemComponents(Engine::ComponentRegistry& registry);
void RegisterSystemConfigs(Engine::ConfigRegistry& registry);

}  // namespace Project::Scripts::System

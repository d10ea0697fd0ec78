#pragma once
// Makes every framework component and configuration asset known to data files, after the engine's.

namespace Engine {
class ComponentRegistry;
class ConfigRegistry;
}  // namespace Engine

namespace Template::Scripts {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);
void RegisterFrameworkConfigs(Engine::ConfigRegistry& registry);
// Both, into the global registries.
void RegisterFramework();

}  // namespace Template::Scripts

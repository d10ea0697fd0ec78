#pragma once
// Makes every framework component and configuration asset known to data files, after the engine's.

namespace Engine {
class ComponentRegistry;
class ConfigRegistry;
class RuntimeServices;
}  // namespace Engine

namespace Template::Scripts {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);
void RegisterFrameworkConfigs(Engine::ConfigRegistry& registry);
// Both, into these registries, or into a run's.
void RegisterFramework(Engine::ComponentRegistry& components, Engine::ConfigRegistry& configs);
void RegisterFramework(Engine::RuntimeServices& services);

}  // namespace Template::Scripts

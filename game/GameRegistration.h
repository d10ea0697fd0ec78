#pragma once
// Makes every component the game's data files may name known: the engine's, the framework's and
// the game's own.

namespace Engine {
class ComponentRegistry;
class ConfigRegistry;
class RuntimeServices;
}  // namespace Engine

namespace Project::Scripts {

// Into these registries, or into a run's.
void RegisterGame(Engine::ComponentRegistry& components, Engine::ConfigRegistry& configs);
void RegisterGame(Engine::RuntimeServices& services);

}  // namespace Project::Scripts

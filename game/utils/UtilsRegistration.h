#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Project::Utils {

// Registers the data names of the game's utility components.
void RegisterUtilsComponents(Engine::ComponentRegistry& registry);

}  // namespace Project::Utils

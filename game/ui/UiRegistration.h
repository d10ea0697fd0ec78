#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Project::Scripts::UI {

// The weapon grid, the supply panel, the drag image, the background fade and the tutorial.
void RegisterUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Project::Scripts::UI

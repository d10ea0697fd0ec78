#pragma once
// Data names of the framework's scene components: the container, the services of the system
// object, the start flow, the labels and the overlays.

namespace Engine {
class ComponentRegistry;
}

namespace Template::Scripts {

void RegisterSceneServices(Engine::ComponentRegistry& registry);

}  // namespace Template::Scripts

#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Project::Scripts::General {

// The wall and its pieces.
void RegisterGeneralComponents(Engine::ComponentRegistry& registry);

}  // namespace Project::Scripts::General

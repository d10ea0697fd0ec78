#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Project::Scripts::Editor {

// Registers the data names of the editing tools that scenes carry.
void RegisterEditorComponents(Engine::ComponentRegistry& registry);

}  // namespace Project::Scripts::Editor

#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data names, fields and actions of the components in engine/visuals.
void RegisterGraphicsComponents(ComponentRegistry& registry);

}  // namespace Engine

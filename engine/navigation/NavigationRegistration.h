#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data names, fields and actions of the components in engine/navigation.
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace Engine

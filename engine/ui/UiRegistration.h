#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data names, fields and actions of the components in engine/ui.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine

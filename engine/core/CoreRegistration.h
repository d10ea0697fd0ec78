#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data names, fields and actions of the components in engine/core.
void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace Engine

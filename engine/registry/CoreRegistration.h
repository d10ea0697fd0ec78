#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data names, fields and actions of the components in engine/core. It lives here,
// in the area just above core, because core stands below the registry and cannot see it.
void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace Engine

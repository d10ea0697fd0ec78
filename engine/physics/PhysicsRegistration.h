#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data names and fields of the components in engine/physics.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine

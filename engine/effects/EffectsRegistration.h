#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the data names, fields and actions of the components in engine/effects.
void RegisterEffectsComponents(ComponentRegistry& registry);

}  // namespace Engine

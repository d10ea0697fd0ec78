/*
 * Passes one registry through the registration functions of six engine areas in turn, core first
 * and physics last, so that a single call fills it. It keeps no state of its own.
 */
#include "engine/EngineRegistration.h"

#include "engine/effects/EffectsRegistration.h"
#include "engine/visuals/GraphicsRegistration.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/CoreRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterGraphicsComponents(registry);
    RegisterUiComponents(registry);
    RegisterEffectsComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterPhysicsComponents(registry);
}

}  // namespace Engine

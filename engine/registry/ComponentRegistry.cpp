/*
 * Takes the component registry from the services of the current run.
 */
#include "engine/registry/ComponentRegistry.h"

#include "engine/core/RuntimeServices.h"

namespace Engine {

ComponentRegistry& ComponentRegistry::GetCurrent() {
    return RuntimeServices::GetCurrent().Get<ComponentRegistry>();
}

}  // namespace Engine

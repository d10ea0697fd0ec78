/*
 * Takes the configuration registry from the services of the current run.
 */
#include "engine/registry/ConfigRegistry.h"

#include "engine/core/RuntimeServices.h"

namespace Engine {

ConfigRegistry& ConfigRegistry::GetCurrent() {
    return RuntimeServices::GetCurrent().Get<ConfigRegistry>();
}

}  // namespace Engine

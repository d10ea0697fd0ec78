#include "engine/registry/ConfigRegistry.h"

namespace Engine {

ConfigRegistry& ConfigRegistry::GetGlobal() {
    static ConfigRegistry registry;
    return registry;
}

}  // namespace Engine

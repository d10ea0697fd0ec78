#include "engine/registry/ComponentRegistry.h"

namespace Engine {

ComponentRegistry& ComponentRegistry::GetGlobal() {
    static ComponentRegistry registry;
    return registry;
}

}  // namespace Engine

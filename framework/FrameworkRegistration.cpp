#include "framework/FrameworkRegistration.h"

#include "engine/EngineRegistration.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "framework/SceneServicesRegistration.h"
#include "framework/utils/UtilsRegistration.h"

namespace Template::Scripts {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry) {
    Engine::RegisterEngineComponents(registry);
    RegisterSceneServices(registry);
    Utils::RegisterUtilsComponents(registry);
}

void RegisterFrameworkConfigs(Engine::ConfigRegistry& registry) {
    Utils::RegisterUtilsConfigs(registry);
}

void RegisterFramework() {
    RegisterFrameworkComponents(Engine::ComponentRegistry::GetGlobal());
    RegisterFrameworkConfigs(Engine::ConfigRegistry::GetGlobal());
}

}  // namespace Template::Scripts

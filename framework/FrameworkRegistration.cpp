/*
 * Gathers the registrations of the engine, the scene services and the utilities behind one call.
 * The overload that takes the run's services fetches both registries and hands them to the
 * two-registry overload, which registers components first and configs second.
 */
#include "framework/FrameworkRegistration.h"

#include "engine/EngineRegistration.h"
#include "engine/core/RuntimeServices.h"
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

// Unlike the component counterpart, this calls no engine registration; only the utilities add
// configs here.
void RegisterFrameworkConfigs(Engine::ConfigRegistry& registry) {
    Utils::RegisterUtilsConfigs(registry);
}

void RegisterFramework(Engine::ComponentRegistry& components, Engine::ConfigRegistry& configs) {
    RegisterFrameworkComponents(components);
    RegisterFrameworkConfigs(configs);
}

void RegisterFramework(Engine::RuntimeServices& services) {
    RegisterFramework(services.Get<Engine::ComponentRegistry>(),
                      services.Get<Engine::ConfigRegistry>());
}

}  // namespace Template::Scripts

/*
 * Fills the runtime's own component and config registries, loads the build list through a loader
 * bound to those same registries, and turns each problem it reports into text.
 */
#include "app/common/GameData.h"

#include "engine/data/DataLoader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "game/GameRegistration.h"

namespace Wallsmash {

GameData LoadGameData(Engine::Runtime& runtime, const std::string& assetsFolder) {
    Engine::RuntimeServices& services = runtime.GetServices();
    auto& components = services.Get<Engine::ComponentRegistry>();
    auto& configs = services.Get<Engine::ConfigRegistry>();
    Project::Scripts::RegisterGame(components, configs);
    GameData data;
    Engine::DataLoader loader(assetsFolder, components, configs);
    auto result = loader.LoadBuildList();
    for (const Engine::DataProblem& p : result.problems) {
        data.problems.push_back(p.ToString());
        // One unreadable file is enough to set the flag; later problems cannot clear it.
        data.unreadable = data.unreadable || p.unreadable;
    }
    if (result.IsOk()) {
        data.buildList = std::move(*result.value);
    }
    return data;
}

}  // namespace Wallsmash

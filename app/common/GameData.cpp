/*
 * Registers the game's types with a runtime and loads the build list through them. LoadGameData
 * returns problems as data for the caller to judge, while LoadBuildList prints them and gives a
 * list only when it can be played.
 */
#include "app/common/GameData.h"

#include "app/common/ErrorLines.h"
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
        // Once set, the flag stays set, whatever problems follow.
        data.unreadable = data.unreadable || p.unreadable;
    }
    // On failure the list stays empty, so callers must look at the problems before they trust an
    // empty list.
    if (result.IsOk()) {
        data.buildList = std::move(*result.value);
    }
    return data;
}

std::optional<std::vector<Engine::SceneEntry>> LoadBuildList(Engine::Runtime& runtime,
                                                             const std::string& assetsFolder,
                                                             const ErrorLines& errors) {
    GameData data = LoadGameData(runtime, assetsFolder);
    // Tested before the empty list, so that a failed load is not reported as a list without
    // scenes.
    if (!data.problems.empty()) {
        errors.Say(data.problems);
        return std::nullopt;
    }
    if (data.buildList.empty()) {
        errors.Say("the build list of " + assetsFolder + " has no scenes");
        return std::nullopt;
    }
    // The move is needed because a member is returned, which would otherwise be copied into the
    // optional.
    return std::move(data.buildList);
}

}  // namespace Wallsmash

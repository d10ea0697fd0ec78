#include "app/common/GameData.h"

#include "engine/data/DataLoader.h"
#include "game/GameRegistration.h"

namespace Wallsmash {

GameData LoadGameData(const std::string& assetsFolder) {
    Project::Scripts::RegisterGame();
    GameData data;
    Engine::DataLoader loader(assetsFolder);
    auto result = loader.LoadBuildList();
    for (const Engine::DataProblem& p : result.problems) {
        data.problems.push_back(p.ToString());
    }
    if (result.IsOk()) {
        data.buildList = std::move(*result.value);
    }
    return data;
}

}  // namespace Wallsmash

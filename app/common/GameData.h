#pragma once
// The game's data as the executables load it: the scene build list of an assets folder.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace Wallsmash {
class ErrorLines;
}

namespace Wallsmash {

struct GameData {
    std::vector<Engine::SceneEntry> buildList;
    std::vector<std::string> problems;  // each names the file, the object and the field
    // A data file could not be read at all (not a regular file, too large): the programs treat
    // that as they treat a bad argument.
    bool unreadable = false;
};

// Registers every component type of the game with the runtime's registries, then loads and checks
// the build list against them.
[[nodiscard]] GameData LoadGameData(Engine::Runtime& runtime, const std::string& assetsFolder);

// The build list of the assets folder as a program plays it; or nothing, after saying on
// `errors` each problem of the data, or that the list has no scenes.
[[nodiscard]] std::optional<std::vector<Engine::SceneEntry>> LoadBuildList(
    Engine::Runtime& runtime, const std::string& assetsFolder, const ErrorLines& errors);

}  // namespace Wallsmash

#pragma once
// The game's data as the executables load it: the scene build list of an assets folder.

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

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

}  // namespace Wallsmash

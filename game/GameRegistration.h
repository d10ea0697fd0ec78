#pragma once
// Makes every component the game's data files may name known: the engine's, the framework's and
// the game's own.

namespace Project::Scripts {

void RegisterGame();

}  // namespace Project::Scripts

#pragma once
// The rules the level checker holds a level scene to, beyond its components' own: what a level
// needs to be played at all, and a wall that can be seen and reached.

namespace Engine {
class CheckReport;
}

namespace Project::Scripts::System {

class LevelManager;

// A scene with a LevelManager is a level: it needs a launcher, the player's input, the game panel,
// a main camera and a wall; each wall stands in the main camera's view and within the launcher's aim.
void CheckLevel(const LevelManager& level, Engine::CheckReport& report);

}  // namespace Project::Scripts::System

#pragma once
// Reads what the built-in player sees out of the open scene: the game's cells, wall, weapons,
// camera, start overlay and finish views.

#include <cstdint>

#include "app/drivers/PlayState.h"

namespace Engine {
class Scene;
}

namespace Wallsmash {

class PlayStateReader {
public:
    // To be called on every scene load, so that a reload of the same level reads as a new one.
    void OnSceneLoaded() noexcept {
        ++_scene;
        _broken = false;
    }
    // Reads the scene; remembers whether any piece of the wall has broken yet.
    [[nodiscard]] PlayState Read(const Engine::Scene& scene);

private:
    std::uint64_t _scene = 0;
    bool _broken = false;
};

}  // namespace Wallsmash

#include "app/window/Screenshots.h"

#include "engine/gles/Screenshot.h"

namespace Wallsmash {

void Screenshots::TakeDue(double gameTime, glm::ivec2 size) {
    for (GameOptions::TimedShot& shot : _timed) {
        // Game times are sums of float frames: a time is reached when within a hair of it.
        if (!shot.file.empty() && gameTime + 1e-9 >= shot.at) {
            Engine::Screenshot::SavePng(Engine::Screenshot::Read(size), shot.file);
            shot.file.clear();
        }
    }
}

void Screenshots::TakeLast(glm::ivec2 size) const {
    if (!_last.empty()) {
        Engine::Screenshot::SavePng(Engine::Screenshot::Read(size), _last);
    }
}

}  // namespace Wallsmash

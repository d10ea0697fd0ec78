#pragma once
// The built-in player of the headless simulator: for now it taps the middle of the screen once
// in every newly loaded scene, which starts a level.

#include "engine/core/Scene.h"
#include "engine/input/InputBackend.h"

namespace Wallsmash {

class AutoPlayer final : public Engine::InputBackend {
public:
    void Collect(const Engine::FrameClock& clock, std::vector<Engine::InputEvent>& events) override;

private:
    const Engine::Scene* _scene = nullptr;
    double _sceneStart = 0.0;
    int _tapStep = 0;  // 0: waiting, 1: pressed, 2: done for this scene
};

}  // namespace Wallsmash

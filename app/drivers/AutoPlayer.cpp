#include "app/drivers/AutoPlayer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

namespace Wallsmash {
namespace {
// Long enough for a scene's start-up to have run, short enough not to waste the level's time.
constexpr double kTapDelay = 0.5;
}  // namespace

void AutoPlayer::Collect(const Engine::FrameClock& clock, std::vector<Engine::InputEvent>& events) {
    Engine::Runtime* runtime = Engine::Runtime::TryGetCurrent();
    const Engine::Scene* scene = runtime ? runtime->TryGetActiveScene() : nullptr;
    if (scene != _scene) {
        _scene = scene;
        _sceneStart = clock.gameTime;
        _tapStep = 0;
    }
    if (scene == nullptr) {
        return;
    }
    glm::vec2 centre(Engine::Screen::GetWidth() * 0.5f, Engine::Screen::GetHeight() * 0.5f);
    if (_tapStep == 0 && clock.gameTime - _sceneStart >= kTapDelay) {
        events.push_back(
            Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerDown, centre));
        _tapStep = 1;
    } else if (_tapStep == 1) {
        events.push_back(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerUp, centre));
        _tapStep = 2;
    }
}

}  // namespace Wallsmash

#pragma once
// What every executable of the game sets up the same way: the engine's subsystems.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/InputBackend.h"

namespace Wallsmash {

// Input, the UI's event system, physics, navigation, tweens and the worker pool's turn where there
// are no threads; each runs in its own phase.
void AddGameSubsystems(Engine::Runtime& runtime, std::unique_ptr<Engine::InputBackend> input);

}  // namespace Wallsmash

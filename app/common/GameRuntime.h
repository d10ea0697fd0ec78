#pragma once
// What every executable of the game sets up the same way: the engine's subsystems in their order,
// and the game's components known to the data loader.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/InputBackend.h"

namespace Wallsmash {

// Input first, so that the UI's event system sees this frame's pointer.
void AddGameSubsystems(Engine::Runtime& runtime, std::unique_ptr<Engine::InputBackend> input);

}  // namespace Wallsmash

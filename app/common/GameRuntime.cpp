/*
 * Adds the engine's subsystems to a runtime in one fixed set, so that programs differ only in the
 * input backend they pass.
 */
#include "app/common/GameRuntime.h"

#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MainLoopWork.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace Wallsmash {

void AddGameSubsystems(Engine::Runtime& runtime, std::unique_ptr<Engine::InputBackend> input) {
    // The backend's ownership passes on here; the caller's pointer is empty afterwards.
    runtime.AddSubsystem<Engine::Input>(std::move(input));
    runtime.AddSubsystem<Engine::EventSystem>();
    runtime.AddSubsystem<Engine::PhysicsWorld>();
    runtime.AddSubsystem<Engine::Navigation>();
    runtime.AddSubsystem<Engine::TweenManager>();
    runtime.AddSubsystem<Engine::MainLoopWork>(runtime.GetServices());
}

}  // namespace Wallsmash

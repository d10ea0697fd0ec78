// libFuzzer target: the input is the text of an input script. It is parsed, then replayed through
// the script backend into the Input subsystem for a few frames on an empty scene.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "app/drivers/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace {

constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.1f;

// Reads the frame's state the way game code does, so every accessor runs on what the script did.
void ReadState(const Engine::InputState& input) {
    (void)input.GetMouseButton(0);
    (void)input.GetMouseButtonDown(0);
    (void)input.GetMouseButtonUp(0);
    (void)input.GetMousePosition();
    (void)input.GetMouseScrollDelta();
    for (int i = 0; i < input.GetTouchCount(); ++i) {
        (void)input.GetTouch(i);
    }
    (void)input.IsAnyKeyHeld();
    (void)input.IsAnyKeyDown();
    (void)input.GetAxis("Mouse X");
    (void)input.GetAxis("Mouse Y");
    (void)input.GetAxis("Mouse ScrollWheel");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Wallsmash::InputScript script =
        Wallsmash::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    Engine::Runtime rt;
    rt.AddSubsystem<Engine::Input>(
        std::make_unique<Wallsmash::InputScriptBackend>(std::move(script), rt));
    rt.OpenEmptyScene();
    for (int i = 0; i < kFrames; ++i) {
        rt.Step(kFrameSeconds);
        ReadState(rt.GetServices().Get<Engine::InputState>());
    }
    return 0;
}

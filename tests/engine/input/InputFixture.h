#pragma once
// A headless runtime with the Input subsystem on a scripted backend.

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

class InputFixture : public ::testing::Test {
protected:
    using When = Wallsmash::ScriptedInputBackend::When;
    static constexpr float kFrame = 1.0f / 60;

    // Runs the next frame; the input state then describes it.
    void Step() { runtime.Step(kFrame); }
    // What the run's input state reads.
    [[nodiscard]] const Engine::InputState& GetInput() const {
        return runtime.GetServices().Get<Engine::InputState>();
    }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Input");
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
};

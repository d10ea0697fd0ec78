#pragma once
// A headless runtime with the Input subsystem on a scripted backend; restores the platform kind.

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

class InputFixture : public ::testing::Test {
protected:
    using When = Wallsmash::ScriptedInputBackend::When;
    static constexpr float kFrame = 1.0f / 60;

    ~InputFixture() override { Engine::Platform::SetKind(_kind); }

    // Runs the next frame; the input state then describes it.
    void Step() { runtime.Step(kFrame); }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Input");
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();

private:
    Engine::PlatformKind _kind = Engine::Platform::GetKind();
};

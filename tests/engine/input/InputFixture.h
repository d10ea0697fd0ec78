#pragma once
// A headless runtime with the Input subsystem on a scripted backend; restores the platform kind.

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/platform/Screen.h"

class InputFixture : public ::testing::Test {
protected:
    using When = Engine::ScriptedInputBackend::When;
    static constexpr float kFrame = 1.0f / 60;

    ~InputFixture() override { Engine::Platform::SetKind(_kind); }

    // Runs the next frame; the input state then describes it.
    void Step() { runtime.Step(kFrame); }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Input");
    Engine::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Engine::ScriptedInputBackend>();

private:
    Engine::PlatformKind _kind = Engine::Platform::GetKind();
};

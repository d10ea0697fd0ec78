#pragma once
// A 1080 × 1920 screen with scripted input, for the pointer utilities.

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

class PointerFixture : public ::testing::Test {
protected:
    using When = Wallsmash::ScriptedInputBackend::When;
    static constexpr float kFrame = 1.0f / 60.0f;

    PointerFixture() { runtime.GetServices().GetScreen().SetSize(1080, 1920); }

    // Puts the pointer at `pixels` and runs the frame that sees it there.
    void MovePointer(glm::vec2 pixels) {
        script.PointerMove(pixels);
        runtime.Step(kFrame);
    }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Pointer");
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();

private:
};

#pragma once

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

// A component with an alpha of its own, as a UI element would have.
struct Glow : Engine::Component {
    float alpha = 1.0f;
};

// A runtime with tweens and one object, stepped at 60 frames a second.
class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Frames(int count) { runtime.RunFrames(count, kFrame); }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    Engine::TweenManager& tweens = runtime.AddSubsystem<Engine::TweenManager>();
    Engine::GameObject& box = scene.CreateObject("Box");
};

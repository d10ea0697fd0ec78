#pragma once
// A fresh runtime with one empty scene, for the tests of this area that need scene objects.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    Engine::GameObject& Make(std::string name, Engine::GameObject* parent = nullptr,
                             glm::vec3 position = glm::vec3(0.0f)) {
        Engine::GameObject& object = scene.CreateObject(
            std::move(name), parent != nullptr ? &parent->GetTransform() : nullptr);
        object.GetTransform().SetPosition(position);
        return object;
    }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
};

// EXPECT_NEAR for each component of two vectors.
#define EXPECT_VEC3_NEAR(actual, expected, tolerance)          \
    do {                                                       \
        const glm::vec3 a_ = (actual);                         \
        const glm::vec3 e_ = (expected);                       \
        EXPECT_NEAR(a_.x, e_.x, tolerance) << "x of " #actual; \
        EXPECT_NEAR(a_.y, e_.y, tolerance) << "y of " #actual; \
        EXPECT_NEAR(a_.z, e_.z, tolerance) << "z of " #actual; \
    } while (false)

#pragma once
// A small navigation scene for the tests: a 20 x 20 floor with its top at y = 0, boxes on it, and
// agents, stepped at a fixed frame duration.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"

class NavigationScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    Engine::Runtime runtime;
    Engine::Navigation& navigation = runtime.AddSubsystem<Engine::Navigation>();

    NavigationScene() { runtime.OpenEmptyScene(); }

    [[nodiscard]] Engine::Scene& GetScene() const { return runtime.GetActiveScene(); }

    Engine::GameObject& AddFloor(float size = 20.0f) {
        Engine::GameObject& floor = GetScene().CreateObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.25f, 0.0f});
        floor.AddComponent<Engine::NavMeshSurface>(glm::vec3(0.0f), glm::vec3(size, 0.5f, size));
        return floor;
    }

    // A box standing on the floor, `size` wide, high and deep, centred at `ground` on the floor.
    Engine::GameObject& AddObstacle(glm::vec3 ground, glm::vec3 size) {
        Engine::GameObject& box = GetScene().CreateObject("Obstacle");
        box.GetTransform().SetPosition(ground + glm::vec3(0.0f, size.y * 0.5f, 0.0f));
        box.AddComponent<Engine::NavMeshObstacle>(glm::vec3(0.0f), size);
        return box;
    }

    Engine::NavMeshAgent& AddAgent(const std::string& name, glm::vec3 position) {
        Engine::GameObject& bot = GetScene().CreateObject(name);
        bot.GetTransform().SetPosition(position);
        return bot.AddComponent<Engine::NavMeshAgent>();
    }

    // Steps frames until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(float seconds, const std::function<bool()>& done,
                  const std::function<void()>& eachFrame = {}) {
        for (int frame = 0; frame < static_cast<int>(seconds / kDt); ++frame) {
            runtime.Step(kDt);
            if (eachFrame) {
                eachFrame();
            }
            if (done()) {
                return true;
            }
        }
        return false;
    }

    void RunSeconds(float seconds, const std::function<void()>& eachFrame = {}) {
        (void)RunUntil(
            seconds, [] { return false; }, eachFrame);
    }
};

/*
 * Times one frame of a runtime in which 100 agents walk among boxes, with navigation as the only
 * subsystem added. The crowd is built and walked for 120 frames in its constructor, so the timed
 * loop starts from a settled state. Each step first gives a random destination to agents that have
 * no path and none pending, then advances the runtime. A mesh that cannot be built is reported as
 * an error instead of a time.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalfSize = 20.0f;

// A 40 x 40 floor with a few boxes on it and agents that walk to one random point after another.
class WalkingCrowd {
public:
    explicit WalkingCrowd(int agentCount) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Scene& scene = _runtime.OpenEmptyScene();
        Engine::GameObject& floor = scene.CreateObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.25f, 0.0f});
        floor.AddComponent<Engine::NavMeshSurface>(
            glm::vec3(0.0f), glm::vec3(2.0f * kHalfSize, 0.5f, 2.0f * kHalfSize));
        for (int i = 0; i < 8; ++i) {
            Engine::GameObject& box = scene.CreateObject("Box");
            // Two rows of four: i = 5 lands at x = -4, z = 6, turned by 100 degrees.
            box.GetTransform().SetPosition(
                {-12.0f + 8.0f * static_cast<float>(i % 4), 1.0f, i < 4 ? -6.0f : 6.0f});
            box.GetTransform().SetEulerAngles({0.0f, 20.0f * static_cast<float>(i), 0.0f});
            box.AddComponent<Engine::NavMeshObstacle>(glm::vec3(0.0f), glm::vec3(3.0f, 2.0f, 1.5f));
        }
        for (int i = 0; i < agentCount; ++i) {
            Engine::GameObject& bot = scene.CreateObject("Bot");
            bot.GetTransform().SetPosition(RandomPoint());
            _agents.push_back(&bot.AddComponent<Engine::NavMeshAgent>());
        }
        // Must follow the creation of floor and boxes. On failure the warm-up is skipped and
        // IsReady reports the absent mesh.
        if (!_navigation.Rebuild()) {
            return;
        }
        // Into the steady state: every path found, everyone walking.
        for (int i = 0; i < 120; ++i) {
            Step();
        }
    }
    ~WalkingCrowd() { Engine::Log::SetConsoleEnabled(true); }

    [[nodiscard]] bool IsReady() const noexcept { return _navigation.HasMesh(); }

    void Step() {
        for (Engine::NavMeshAgent* agent : _agents) {
            // Without the pending check, an agent still waiting for its path would be sent
            // elsewhere every frame. A refused destination needs no handling: an agent left
            // without a path draws another point next step.
            if (!agent->HasPath() && !agent->IsPathPending()) {
                (void)agent->SetDestination(RandomPoint());
            }
        }
        _runtime.Step(kFrame);
    }

private:
    glm::vec3 RandomPoint() {
        // Keeps points one unit inside the floor's edge, from -19 to 19; they may still fall on a
        // box.
        std::uniform_real_distribution<float> along(-kHalfSize + 1.0f, kHalfSize - 1.0f);
        return {along(_random), 0.0f, along(_random)};
    }

    Engine::Runtime _runtime;
    Engine::Navigation& _navigation = _runtime.AddSubsystem<Engine::Navigation>();
    std::vector<Engine::NavMeshAgent*> _agents;
    std::mt19937 _random{20240611u};
};

// One frame of the runtime in which the navigation step moves every agent.
void NavigationFrame(benchmark::State& state) {
    WalkingCrowd crowd(static_cast<int>(state.range(0)));
    if (!crowd.IsReady()) {
        state.SkipWithError("the navigation mesh could not be built");
        return;
    }
    for (auto _ : state) {
        crowd.Step();
    }
}

}  // namespace

BENCHMARK(NavigationFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

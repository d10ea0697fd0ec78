// Costs of the physics world against a wall of 10,000 pieces: a ray cast, a sphere overlap and
// a fixed update with 200 moving bodies.

#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kSide = 100;  // pieces per row and rows: unit boxes on x, y in [0, 100), z = 0

// A runtime whose scene holds the wall: a root, 100 rows, 100 pieces per row.
struct WallScene {
    Engine::Runtime runtime;
    Engine::PhysicsWorld& world = runtime.AddSubsystem<Engine::PhysicsWorld>();
    Engine::Scene& scene = runtime.OpenEmptyScene();

    WallScene() {
        Engine::GameObject& wall = scene.CreateObject("Wall");
        for (int y = 0; y < kSide; ++y) {
            Engine::GameObject& row = scene.CreateObject("Row", &wall.GetTransform());
            row.GetTransform().SetLocalPosition({0, static_cast<float>(y), 0});
            for (int x = 0; x < kSide; ++x) {
                Engine::GameObject& piece = scene.CreateObject("Piece", &row.GetTransform());
                piece.GetTransform().SetLocalPosition({static_cast<float>(x), 0, 0});
                piece.AddComponent<Engine::BoxCollider>(glm::vec3(0.98f));
            }
        }
        world.OnFixedUpdate(0.02f);
    }
};

void BM_RaycastIntoWall(benchmark::State& state) {
    WallScene s;
    std::size_t hits = 0;
    for (auto _ : state) {
        auto hit = s.world.Raycast({50.2f, 50.3f, -20.0f}, {0, 0, 1});
        hits += hit.has_value() ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastIntoWall)->Unit(benchmark::kMicrosecond);

// A slanted ray from the camera's side that crosses most of the wall before it hits.
void BM_RaycastAcrossWall(benchmark::State& state) {
    WallScene s;
    for (auto _ : state) {
        auto hit = s.world.Raycast({-20.0f, 50.3f, -10.0f}, {1.0f, 0.0f, 0.1f});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastAcrossWall)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereRadius2(benchmark::State& state) {
    WallScene s;
    std::size_t found = 0;
    for (auto _ : state) {
        auto colliders = s.world.OverlapSphere({50.3f, 50.2f, -0.5f}, 2.0f);
        found = colliders.size();
        benchmark::DoNotOptimize(colliders);
    }
    state.counters["colliders"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapSphereRadius2)->Unit(benchmark::kMicrosecond);

// 200 balls thrown at the wall under gravity; every second they are put back and thrown again,
// so the steps mix free flight, first hits and bodies sliding down the wall.
void BM_FixedUpdate200Bodies(benchmark::State& state) {
    WallScene s;
    struct Ball {
        Engine::GameObject* object;
        Engine::Rigidbody* body;
        glm::vec3 start;
        glm::vec3 velocity;
    };
    std::vector<Ball> balls;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject& object = s.scene.CreateObject("Ball");
        const glm::vec3 start(30.0f + static_cast<float>(i % 20) * 2.0f,
                              40.0f + static_cast<float>(i / 20) * 2.0f, -4.0f + jitter(random));
        object.GetTransform().SetPosition(start);
        object.AddComponent<Engine::SphereCollider>(0.25f);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        balls.push_back({&object, &body, start, {jitter(random), jitter(random), 6.0f}});
    }
    int step = 0;
    for (auto _ : state) {
        if (step++ % 50 == 0) {
            for (Ball& b : balls) {
                b.object->GetTransform().SetPosition(b.start);
                b.body->SetVelocity(b.velocity);
            }
        }
        s.world.OnFixedUpdate(0.02f);
    }
}
BENCHMARK(BM_FixedUpdate200Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

// Loading and waking a scene of 10,000 wall pieces from JSON: 100 rows under a wall, 100 pieces
// per row, each with a MeshRenderer and a BoxCollider. The scene file is written at start into a
// temporary assets folder; the loop times DataLoader::LoadScene and Runtime::OpenScene.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/EngineRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/physics/PhysicsWorld.h"

namespace fs = std::filesystem;

namespace {

// Gives 100 * 100 = 10,000 pieces, and the piece positions and row heights below follow from it.
constexpr int kSide = 100;  // rows, and pieces per row

// In nlohmann's brace lists, a list made up only of pairs that start with a string becomes an
// object and any other list an array. So "position" is an array of numbers and "components" an
// array of objects.
nlohmann::ordered_json WallSceneJson() {
    using Json = nlohmann::ordered_json;
    Json rows = Json::array();
    for (int y = 0; y < kSide; ++y) {
        Json pieces = Json::array();
        for (int x = 0; x < kSide; ++x) {
            // The integer half of kSide centres the row on x = 0: piece 0 sits at 0 - 50 + 0.5 =
            // -49.5 and piece 99 at 49.5. Height is left at 0 here because the row carries it.
            pieces.push_back({
                {"id", "piece" + std::to_string(y) + "_" + std::to_string(x)},
                {"name", "Piece"},
                {"tag", "Piece"},
                {"position", {x - kSide / 2 + 0.5, 0, 0}},
                {"components",
                 {{{"type", "MeshRenderer"}, {"mesh", "Box"}, {"color", {0.85, 0.42, 0.25}}},
                  {{"type", "BoxCollider"}, {"size", {1, 1, 1}}}}},
            });
        }
        rows.push_back({{"name", "Row" + std::to_string(y)},
                        {"position", {0, y + 0.5, 0}},
                        {"children", std::move(pieces)}});
    }
    Json camera = {{"id", "camera"},
                   {"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"position", {0, 50, -120}},
                   {"components", {{{"type", "Camera"}, {"fieldOfView", 60}}}}};
    Json wall = {{"id", "wall"}, {"name", "Wall"}, {"children", std::move(rows)}};
    return {{"objects", {std::move(camera), std::move(wall)}}};
}

// The assets folder with scenes/Wall.json, removed at exit.
class WallAssets {
public:
    WallAssets() {
        folder_ = fs::temp_directory_path() /
                  ("wallsmash-bench-scene-" + std::to_string(static_cast<long>(::getpid())));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "scenes");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything can load the scene.
        std::ofstream(folder_ / "scenes/Wall.json") << WallSceneJson().dump(2);
    }
    // The error code overload keeps a failed removal from throwing out of the destructor, which
    // would end the process.
    ~WallAssets() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // A copy would delete the folder while the other object still refers to it.
    WallAssets(const WallAssets&) = delete;
    WallAssets& operator=(const WallAssets&) = delete;
    [[nodiscard]] const fs::path& GetFolder() const noexcept { return folder_; }

private:
    fs::path folder_;
};

const WallAssets& GetAssets() {
    // Built on the first call and shared by the benchmarks, so the scene is written once per
    // process.
    static const WallAssets assets;
    return assets;
}

// The registries the wall is read with.
Engine::RuntimeServices& GetTypes() {
    static Engine::RuntimeServices types;
    return types;
}

Engine::SceneEntry LoadWall() {
    Engine::DataLoader loader(GetAssets().GetFolder(), GetTypes());
    auto scene = loader.LoadScene("Wall");
    // A scene with problems ends the run after printing them, so no figure comes from a broken
    // load.
    if (!scene.IsOk()) {
        for (const auto& p : scene.problems) {
            Engine::Log::Error(p.ToString());
        }
        std::abort();
    }
    return std::move(*scene.value);
}

// Takes the entry by value: a temporary is moved in, a named entry is copied.
std::unique_ptr<Engine::Runtime> OpenWall(Engine::SceneEntry entry) {
    auto rt = std::make_unique<Engine::Runtime>();
    // Added before OpenScene, so the physics world is already there when the colliders wake.
    rt->AddSubsystem<Engine::PhysicsWorld>();
    std::vector<Engine::SceneEntry> list;
    list.push_back(std::move(entry));
    rt->SetBuildList(std::move(list));
    rt->OpenScene(0);
    return rt;
}

// Call this before the timed loop. Otherwise the first LoadWall would also time the writing of the
// scene file.
void Prepare() {
    Engine::RegisterEngineComponents(GetTypes().Get<Engine::ComponentRegistry>());
    (void)GetAssets();
}

// Load and open together: the figure the loader is held to.
void BM_SceneLoadAndOpen(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        auto rt = OpenWall(LoadWall());
        benchmark::DoNotOptimize(rt->GetActiveScene());
        state.PauseTiming();
        rt.reset();  // the teardown is not timed
        state.ResumeTiming();
    }
    state.counters["fileMB"] =
        static_cast<double>(fs::file_size(GetAssets().GetFolder() / "scenes/Wall.json")) / 1e6;
}
BENCHMARK(BM_SceneLoadAndOpen)->Unit(benchmark::kMillisecond);

// Each half alone, to tell where the time goes.
void BM_SceneLoadOnly(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        // The entry is destroyed at the end of each pass with the clock running, so freeing it
        // counts too.
        auto entry = LoadWall();
        benchmark::DoNotOptimize(entry);
    }
}
BENCHMARK(BM_SceneLoadOnly)->Unit(benchmark::kMillisecond);

void BM_SceneOpenOnly(benchmark::State& state) {
    Prepare();
    const Engine::SceneEntry entry = LoadWall();
    for (auto _ : state) {
        // The entry is const and is copied for each pass, so this figure includes the copy.
        auto rt = OpenWall(entry);
        benchmark::DoNotOptimize(rt->GetActiveScene());
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneOpenOnly)->Unit(benchmark::kMillisecond);

}  // namespace

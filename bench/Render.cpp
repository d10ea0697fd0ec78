// Drawing a wall of 10,000 pieces offscreen: CPU time per frame and draw calls. And the tenth
// level in the middle of a blast that broke 30 of its pieces, with and without what the impact
// shows besides its particles (the chunks of the pieces, the flash and the shockwave).

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/window/SampleScene.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gles/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/RenderWindow.h"
#include "engine/window/SdlVideo.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"
#include "game/weapon/ChunkPool.h"
#include "game/weapon/ProjectileModel.h"

namespace {

// One offscreen window and a scene of a 100 by 100 wall, shared by the benchmarks.
struct WallFixture {
    WallFixture() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        video = std::make_unique<Engine::SdlVideo>();
        Engine::RenderWindow::Options options;
        options.hidden = true;
        options.vsync = false;
        window = std::make_unique<Engine::RenderWindow>(options);
        renderer = std::make_unique<Engine::Renderer>();
        const glm::ivec2 size = window->GetDrawableSize();
        runtime.GetServices().GetScreen().SetSize(size.x, size.y);
        Wallsmash::SampleSceneOptions wall;
        wall.columns = 100;
        wall.rows = 100;
        wall.bots = false;
        wall.ui = false;
        wall.frameRate = false;
        Wallsmash::BuildSampleScene(runtime.OpenEmptyScene("Wall"), wall);
    }

    std::unique_ptr<Engine::SdlVideo> video;
    std::unique_ptr<Engine::RenderWindow> window;
    std::unique_ptr<Engine::Renderer> renderer;
    Engine::Runtime runtime;
};

WallFixture& GetFixture() {
    static WallFixture fixture;
    return fixture;
}

void Report(benchmark::State& state, const Engine::RenderStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.meshInstances;
}

// Range 0: the game's camera, which sees part of the wall; 1: the camera pulled back until every
// piece is in view.
void PlaceCamera(WallFixture& f, bool wholeWall) {
    Engine::Camera* camera = f.runtime.GetActiveScene().FindObjectOfType<Engine::Camera>();
    Engine::Transform& t = camera->GetTransform();
    if (wholeWall) {
        t.SetLocalPosition({0.0f, 24.7f, -125.0f});
        t.LookAt({0.0f, 24.7f, 5.0f});
    } else {
        t.SetLocalPosition({0.0f, 5.2f, -9.5f});
        t.LookAt({0.0f, 1.6f, 6.0f});
    }
}

// What the game's thread spends issuing a frame; the GL driver may finish it on other threads.
void BM_RenderWall(benchmark::State& state) {
    WallFixture& f = GetFixture();
    PlaceCamera(f, state.range(0) == 1);
    for (auto _ : state) {
        f.renderer->Render(f.runtime.GetActiveScene(), f.window->GetDrawableSize());
    }
    glFinish();
    Report(state, f.renderer->GetStats());
}
BENCHMARK(BM_RenderWall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole frame until the picture is done, with software rasterising in the measured time.
void BM_RenderWallToFinish(benchmark::State& state) {
    WallFixture& f = GetFixture();
    PlaceCamera(f, state.range(0) == 1);
    for (auto _ : state) {
        f.renderer->Render(f.runtime.GetActiveScene(), f.window->GetDrawableSize());
        glFinish();
    }
    Report(state, f.renderer->GetStats());
}
BENCHMARK(BM_RenderWallToFinish)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of one UI text that stays the same from frame to frame. Range 0: wrapped in a box 1000
// pixels wide, or all on one line; range 1: its characters, 10,000 (the most a text may hold in
// data) or a million (a text set by code).
void BM_RenderLongText(benchmark::State& state) {
    WallFixture& f = GetFixture();
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Text");
    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& object = scene.CreateObject("Text", &canvas.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    const float width = state.range(0) == 0 ? 1000.0f : 1e6f;
    rect.SetAnchoredRect({0.0f, 0.0f}, {0.0f, 0.0f}, {width, 1000.0f});
    auto& text = object.AddComponent<Engine::Text>();
    for (std::size_t i = 0; text.text.size() < static_cast<std::size_t>(state.range(1)); ++i) {
        text.text += i % 8 == 7 ? ' ' : static_cast<char>('a' + i % 26);
    }
    text.fontSize = 12.0f;
    for (auto _ : state) {
        f.renderer->Render(scene, f.window->GetDrawableSize());
    }
    glFinish();
    state.counters["layouts"] = f.renderer->GetStats().textLayouts;
}
BENCHMARK(BM_RenderLongText)
    ->Args({0, Engine::Text::kMaxLength})
    ->Args({1, Engine::Text::kMaxLength})
    ->Args({1, 1'000'000})
    ->Unit(benchmark::kMillisecond);

constexpr int kBlastPieces = 30;

// The tenth level as the game loads it, a tenth of a second after a blast at the middle of its
// wall broke the 30 pieces nearest to it: each piece's break particles and the weapon's blast,
// and with `impact` the pieces' chunks, the impact flash and its shockwave as well.
struct LevelBlast {
    LevelBlast(bool impact, glm::ivec2 screen)
        : runtime({.dataFolder = {}, .screenWidth = screen.x, .screenHeight = screen.y}) {
        Wallsmash::GameData data = Wallsmash::LoadGameData(runtime, WALLSMASH_DEFAULT_ASSETS);
        Wallsmash::AddGameSubsystems(runtime, nullptr);
        runtime.SetBuildList(std::move(data.buildList));
        runtime.OpenScene(10);
        runtime.RunFrames(3, kFrame);
        Engine::Scene& scene = runtime.GetActiveScene();
        const auto* configs = scene.FindObjectOfType<Project::Scripts::System::Configs>();
        const auto weapon = configs->GetWeaponInfo("DoughNut");
        auto pieces = scene.FindObjectsOfType<Project::Scripts::General::ReparableObject>();
        const glm::vec3 point{0.0f, 2.0f, 3.5f};
        std::sort(pieces.begin(), pieces.end(), [&](const auto* a, const auto* b) {
            return glm::distance(a->GetTransform().GetPosition(), point) <
                   glm::distance(b->GetTransform().GetPosition(), point);
        });
        const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
        for (int i = 0; i < kBlastPieces && i < static_cast<int>(pieces.size()); ++i) {
            Engine::GameObject& piece = pieces[static_cast<std::size_t>(i)]->GetGameObject();
            if (impact) {
                Project::Scripts::Weapon::ChunkPool::For(scene).Break(piece, point);
            }
            piece.SetActive(false);
            scene.Instantiate(*configs->GConfigs->DestroyParticles,
                              piece.GetTransform().GetPosition(), none);
        }
        scene.Instantiate(*weapon->Explosion, point, none);
        if (impact) {
            Engine::GameObject& projectile = scene.Instantiate(*weapon->Prefab, point, none);
            const auto* model =
                projectile.GetComponentInChildren<Project::Scripts::Weapon::ProjectileModel>(true);
            scene.Instantiate(*model->impact, point, none);
            scene.Destroy(projectile);
        }
        runtime.RunFrames(6, kFrame);
    }
    static constexpr float kFrame = 1.0f / 60.0f;
    Engine::Runtime runtime;
};

// Range 0: the blast as it was drawn before (its particles only); 1: with the chunks and the
// flash.
void BM_RenderLevel10Blast(benchmark::State& state) {
    WallFixture& f = GetFixture();
    LevelBlast blast(state.range(0) == 1, f.window->GetDrawableSize());
    for (auto _ : state) {
        f.renderer->Render(blast.runtime.GetActiveScene(), f.window->GetDrawableSize());
    }
    glFinish();
    Report(state, f.renderer->GetStats());
    state.counters["particles"] = f.renderer->GetStats().particles;
}
BENCHMARK(BM_RenderLevel10Blast)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The game's whole frame (everything but drawing) in the same blast, chunks flying: what the
// chunks add to the frame's update. Every second of game time the blast is set off again.
void BM_Level10BlastFrame(benchmark::State& state) {
    GetFixture();
    auto blast = std::make_unique<LevelBlast>(state.range(0) == 1, glm::ivec2(1080, 1920));
    int frames = 0;
    for (auto _ : state) {
        blast->runtime.Step(LevelBlast::kFrame);
        if (++frames == 60) {
            state.PauseTiming();
            blast = std::make_unique<LevelBlast>(state.range(0) == 1, glm::ivec2(1080, 1920));
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Level10BlastFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// The windowed game: opens the first scene of the build list in a window and plays.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/drivers/InputScript.h"
#include "app/window/GameOptions.h"
#include "app/window/SampleScene.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gles/RenderError.h"
#include "engine/gles/RenderSubsystem.h"
#include "engine/gles/Renderer.h"
#include "engine/gles/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Prefs.h"
#include "engine/window/DriverPin.h"
#include "engine/window/RenderWindow.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/window/SdlSoundDevice.h"
#include "engine/window/SdlVideo.h"

namespace {

constexpr int kNoDisplay = 2;
constexpr int kBadArguments = 2;
constexpr int kUnreadableFile = 2;
constexpr int kBadData = 1;
constexpr int kDefaultFrameRate = 60;

bool IsDisplayNamed() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != 0) {
            return true;
        }
    }
    return false;
}

int NoDisplay() {
    std::fprintf(stderr,
                 "wallsmash: no display to open a window on; run with SDL_VIDEODRIVER=offscreen "
                 "to draw without one, or use the headless simulator\n");
    return kNoDisplay;
}

int Run(const Wallsmash::GameOptions& options) {
    // Read before anything opens, so that a script that cannot be read stops the run at once.
    std::optional<Wallsmash::InputScript> script;
    if (!options.input.empty()) {
        script = Wallsmash::InputScript::Load(options.input);
        for (const std::string& error : script->errors) {
            std::fprintf(stderr, "wallsmash: %s\n", error.c_str());
        }
        if (script->unreadable) {
            return kUnreadableFile;
        }
    }
    // SDL falls back to drawing offscreen by itself; a player without a display should hear so.
    if (!IsDisplayNamed()) {
        return NoDisplay();
    }
    Engine::SdlVideo video;
    if (!Engine::SdlVideo::HasDisplay() && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        return NoDisplay();
    }
    Engine::RenderWindow::Options windowOptions;
    windowOptions.size = options.window;
    windowOptions.fullscreen = options.fullscreen;
    Engine::RenderWindow window(windowOptions);
    Engine::Renderer renderer(options.font);
    // The GL driver is loaded by now; mapped until the end, it is not taken for a leak of ours.
    Engine::PinLoadedLibraries();

    // The run owns its preference store, SDK logs, screen and registries, all released with it.
    const glm::ivec2 startSize = window.GetDrawableSize();
    Engine::Runtime runtime(
        {.dataFolder = options.dataDir.empty() ? Engine::GetDefaultDataFolder()
                                               : std::filesystem::path(options.dataDir),
         .screenWidth = startSize.x,
         .screenHeight = startSize.y,
         .platform = options.phone ? Engine::PlatformKind::Phone : Engine::PlatformKind::Desktop});
    // Opened at once, so that a preference file that cannot be used stops the run before it
    // starts (the store has said why on the log).
    if (!runtime.GetServices().Get<Engine::PreferenceStore>().GetOpenError().empty()) {
        return kUnreadableFile;
    }

    std::vector<Engine::SceneEntry> buildList;
    if (options.sample == "bots") {
        buildList.push_back(
            {"Bots", [](Engine::Scene& scene) { Wallsmash::BuildBotLineup(scene); }});
    } else if (!options.sample.empty()) {
        buildList.push_back(
            {"Sample", [](Engine::Scene& scene) { Wallsmash::BuildSampleScene(scene); }});
    } else {
        Wallsmash::GameData data = Wallsmash::LoadGameData(runtime, options.assets);
        for (const std::string& problem : data.problems) {
            std::fprintf(stderr, "wallsmash: %s\n", problem.c_str());
        }
        if (!data.problems.empty()) {
            return data.unreadable ? kUnreadableFile : kBadData;
        }
        if (data.buildList.empty()) {
            std::fprintf(stderr, "wallsmash: the build list of %s has no scenes\n",
                         options.assets.c_str());
            return 1;
        }
        buildList = std::move(data.buildList);
    }

    // Sound starts with the window; without an audio device the game plays on silently.
    std::string noSound;
    auto sound =
        Engine::SdlSoundDevice::Open(std::filesystem::path(options.assets) / "sounds", noSound);
    if (sound) {
        for (const std::string& error : sound->GetBank().GetErrors()) {
            Engine::Log::Error(error);
        }
        runtime.GetServices().Get<Engine::SoundPlayer>().SetDevice(std::move(sound));
    } else {
        Engine::Log::Info("playing without sound: " + noSound);
    }

    std::unique_ptr<Engine::InputBackend> backend;
    Engine::SdlInputBackend* live = nullptr;
    if (script) {
        backend = std::make_unique<Wallsmash::InputScriptBackend>(std::move(*script));
    } else {
        auto sdl = std::make_unique<Engine::SdlInputBackend>();
        live = sdl.get();
        backend = std::move(sdl);
    }

    Wallsmash::AddGameSubsystems(runtime, std::move(backend));
    runtime.AddSubsystem<Engine::RenderSubsystem>(renderer,
                                                  [&] { return window.GetDrawableSize(); });
    runtime.SetBuildList(std::move(buildList));
    auto syncSizes = [&] {
        const glm::ivec2 drawable = window.GetDrawableSize();
        runtime.GetServices().GetScreen().SetSize(drawable.x, drawable.y);
        if (live != nullptr) {
            live->SetSizes(window.GetWindowSize(), drawable);
        }
    };
    syncSizes();
    runtime.OpenScene(0);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 nextFrame = last;
    std::vector<Wallsmash::GameOptions::TimedShot> shots = options.screenshotsAt;
    bool running = true;
    for (int frame = 1; running; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                running = false;
            } else if (event.type == SDL_WINDOWEVENT &&
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                syncSizes();
            }
            if (live != nullptr) {
                live->Feed(event);
            }
        }
        syncSizes();
        const Uint64 now = SDL_GetPerformanceCounter();
        runtime.Step(options.dt ? *options.dt
                                : static_cast<float>(static_cast<double>(now - last) / frequency));
        last = now;
        for (auto& shot : shots) {
            if (!shot.file.empty() && runtime.GetClock().gameTime + 1e-9 >= shot.at) {
                Engine::Screenshot::SavePng(Engine::Screenshot::Read(window.GetDrawableSize()),
                                            shot.file);
                shot.file.clear();
            }
        }

        const bool lastFrame = options.frames && frame >= *options.frames;
        if (lastFrame && !options.screenshot.empty()) {
            Engine::Screenshot::SavePng(Engine::Screenshot::Read(window.GetDrawableSize()),
                                        options.screenshot);
        }
        window.Present();
        if (lastFrame) {
            break;
        }
        if (options.dt) {
            continue;  // game time is the frame count's: no beat to keep
        }

        // Frames start on a steady beat; a frame that ran late moves the beat, not the next ones.
        const int rate = Engine::Application::GetTargetFrameRate() > 0
                             ? Engine::Application::GetTargetFrameRate()
                             : kDefaultFrameRate;
        const auto period = static_cast<Uint64>(frequency / rate);
        nextFrame += period;
        Uint64 current = SDL_GetPerformanceCounter();
        if (current > nextFrame + period) {
            nextFrame = current;
        }
        while (current < nextFrame) {
            const double ms = static_cast<double>(nextFrame - current) * 1000.0 / frequency;
            SDL_Delay(ms > 2.0 ? static_cast<Uint32>(ms - 1.0) : 0);
            current = SDL_GetPerformanceCounter();
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Wallsmash::GameOptions options =
        Wallsmash::GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
        std::fputs(Wallsmash::GameOptions::GetUsage(), stdout);
        return 0;
    }
    if (!options.errors.empty()) {
        for (const std::string& error : options.errors) {
            std::fprintf(stderr, "wallsmash: %s\n", error.c_str());
        }
        std::fputs(Wallsmash::GameOptions::GetUsage(), stderr);
        return kBadArguments;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wallsmash: %s\n", error.what());
        return 1;
    }
}

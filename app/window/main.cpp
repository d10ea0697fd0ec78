// The windowed game: opens the first scene of the build list in a window and plays.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "app/common/ErrorLines.h"
#include "app/common/ExitCode.h"
#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/common/InputScriptFile.h"
#include "app/drivers/InputScript.h"
#include "app/window/FramePacer.h"
#include "app/window/GameOptions.h"
#include "app/window/SampleScene.h"
#include "app/window/Screenshots.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/gles/RenderSubsystem.h"
#include "engine/gles/Renderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Prefs.h"
#include "engine/window/DriverPin.h"
#include "engine/window/RenderWindow.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/window/SdlSoundDevice.h"
#include "engine/window/SdlVideo.h"

namespace {

using Wallsmash::ExitCode;

constexpr int kDefaultFrameRate = 60;

const Wallsmash::ErrorLines kErrors("wallsmash", std::cerr);

// A variable that is set but empty counts as missing. Naming a driver is enough, which is how
// SDL_VIDEODRIVER=offscreen gets through without a display.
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
    return kErrors.Fail(ExitCode::BadInput,
                        "no display to open a window on; run with SDL_VIDEODRIVER=offscreen to "
                        "draw without one, or use the headless simulator");
}

// The scenes the options ask for: one made in code, or the build list of the assets.
std::optional<std::vector<Engine::SceneEntry>> ChooseBuildList(
    const Wallsmash::GameOptions& options, Engine::Runtime& runtime) {
    if (options.sample == "bots") {
        return std::vector<Engine::SceneEntry>{
            {"Bots", [](Engine::Scene& scene) { Wallsmash::BuildBotLineup(scene); }}};
    }
    if (!options.sample.empty()) {
        return std::vector<Engine::SceneEntry>{
            {"Sample", [](Engine::Scene& scene) { Wallsmash::BuildSampleScene(scene); }}};
    }
    return Wallsmash::LoadBuildList(runtime, options.assets, kErrors);
}

// Who plays: the script, or the person at the window (whose backend the loop feeds).
struct GameInput {
    std::unique_ptr<Engine::InputBackend> backend;
    Engine::SdlInputBackend* live = nullptr;
};

GameInput ChooseInput(std::optional<Wallsmash::InputScript> script, Engine::Runtime& runtime) {
    GameInput input;
    if (script) {
        input.backend =
            std::make_unique<Wallsmash::InputScriptBackend>(std::move(*script), runtime);
    } else {
        auto sdl = std::make_unique<Engine::SdlInputBackend>();
        input.live = sdl.get();
        input.backend = std::move(sdl);
    }
    return input;
}

// Frames until the window closes or the options' last frame.
void Play(const Wallsmash::GameOptions& options, Engine::RenderWindow& window,
          Engine::Runtime& runtime, Engine::SdlInputBackend* live) {
    const auto syncSizes = [&] {
        const glm::ivec2 drawable = window.GetDrawableSize();
        runtime.GetServices().GetScreen().SetSize(drawable.x, drawable.y);
        if (live != nullptr) {
            live->SetSizes(window.GetWindowSize(), drawable);
        }
    };
    syncSizes();
    runtime.OpenScene(0);

    Wallsmash::FramePacer pacer;
    Wallsmash::Screenshots shots(options.screenshotsAt, options.screenshot);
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
        runtime.Step(options.dt ? *options.dt : pacer.TakeElapsed());
        shots.TakeDue(runtime.GetClock().gameTime, window.GetDrawableSize());

        const bool lastFrame = options.frames && frame >= *options.frames;
        if (lastFrame) {
            shots.TakeLast(window.GetDrawableSize());
        }
        window.Present();
        if (lastFrame) {
            break;
        }
        if (!options.dt) {  // with a fixed frame, game time is the frame count's: no beat
            const int rate = Engine::Application::GetTargetFrameRate();
            pacer.WaitForBeat(rate > 0 ? rate : kDefaultFrameRate);
        }
    }
}

int Run(const Wallsmash::GameOptions& options) {
    // Read before anything opens, so that a script that cannot be read stops the run at once;
    // a bad line is said and skipped, and the rest plays.
    std::optional<Wallsmash::InputScript> script;
    if (!options.input.empty()) {
        script = Wallsmash::LoadInputScript(options.input, kErrors);
        if (!script) {
            return ToStatus(ExitCode::BadInput);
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
        return ToStatus(ExitCode::BadInput);
    }
    std::optional<std::vector<Engine::SceneEntry>> buildList = ChooseBuildList(options, runtime);
    if (!buildList) {
        return ToStatus(ExitCode::BadInput);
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

    GameInput input = ChooseInput(std::move(script), runtime);
    Wallsmash::AddGameSubsystems(runtime, std::move(input.backend));
    runtime.AddSubsystem<Engine::RenderSubsystem>(renderer,
                                                  [&] { return window.GetDrawableSize(); });
    runtime.SetBuildList(std::move(*buildList));
    Play(options, window, runtime, input.live);
    return ToStatus(ExitCode::Done);
}

}  // namespace

int main(int argc, char** argv) {
    Wallsmash::GameOptions options;
    if (const auto exit =
            options.Parse(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr)) {
        return *exit;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        return kErrors.Fail(ExitCode::Failed, error.what());
    }
}

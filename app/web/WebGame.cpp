/*
 * Runs the game on a browser canvas, one step per call, and answers the page's questions about it
 * as JSON. The constructor either finishes the set-up or stops early with `_problems` filled and
 * `_input` still null, which Frame takes as the sign to do nothing. Each frame goes from events to
 * canvas size to runtime step to presenting, so the step sees the current input and size. The
 * queries then read whatever scene the runtime holds, with positions in drawn pixels rather than
 * CSS pixels.
 */
#include "app/web/WebGame.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <SDL2/SDL.h>
#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/common/GameData.h"
#include "app/common/GameRuntime.h"
#include "app/web/BrowserHaptics.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gles/RenderSubsystem.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/SdlSoundDevice.h"

namespace Wallsmash {
namespace {

Engine::RenderWindow::Options WindowOptions() {
    Engine::RenderWindow::Options options;
    // The page sizes the canvas (WebCanvas); SDL's own resizing would fight it.
    options.resizable = false;
    return options;
}

nlohmann::json Point(glm::vec2 p) {
    return {{"x", p.x}, {"y", p.y}};
}

// Turns two corners into an origin and a size: (10, 20) and (40, 80) give x 10, y 20, width 30 and
// height 60.
nlohmann::json Area(glm::vec2 min, glm::vec2 max) {
    return {{"x", min.x}, {"y", min.y}, {"width", max.x - min.x}, {"height", max.y - min.y}};
}

}  // namespace

// Members are made in the order the header declares them: the window has to exist before the
// canvas takes its handle. The runtime is declared after the renderer, so it is destroyed first,
// along with the render subsystem that was given that renderer.
WebGame::WebGame(const Settings& settings)
    : _window(WindowOptions()),
      _canvas(_window.GetHandle()),
      _runtime({.dataFolder = settings.dataFolder,
                .platform =
                    settings.phone ? Engine::PlatformKind::Phone : Engine::PlatformKind::Desktop}) {
    // Both canvas sizes are zero until the first Follow, so it has to run before they are read.
    _canvas.Follow();
    const glm::ivec2 pixels = _canvas.GetPixelSize();
    _runtime.GetServices().GetScreen().SetSize(pixels.x, pixels.y);
    _runtime.GetServices().Get<Engine::Haptics>().SetDevice(std::make_unique<BrowserHaptics>());
    // As in the windowed game; the browser lets it play from the player's first tap.
    std::string noSound;
    auto sound =
        Engine::SdlSoundDevice::Open(std::filesystem::path(settings.assets) / "sounds", noSound);
    // Missing sound is logged and the game goes on, unlike a data problem. The bank's errors are
    // read before the device is moved away.
    if (sound) {
        for (const std::string& error : sound->GetBank().GetErrors()) {
            Engine::Log::Error(error);
        }
        _runtime.GetServices().Get<Engine::SoundPlayer>().SetDevice(std::move(sound));
    } else {
        Engine::Log::Info("playing without sound: " + noSound);
    }

    GameData data = LoadGameData(_runtime, settings.assets);
    _problems = std::move(data.problems);
    // An empty build list is a problem of its own only when loading reported nothing else; without
    // this check OpenScene(0) would be asked for a scene that is not there.
    if (_problems.empty() && data.buildList.empty()) {
        _problems.push_back("the build list of " + settings.assets + " has no scenes");
    }
    // Leaves before any scene is opened and with `_input` null, so a later Frame returns at once.
    if (!_problems.empty()) {
        return;
    }
    auto input = std::make_unique<Engine::SdlInputBackend>();
    // The pointer is taken before ownership moves on with `input`, which is null afterwards.
    // `_input` only observes the backend and must not delete it.
    _input = input.get();
    AddGameSubsystems(_runtime, std::move(input));
    _runtime.AddSubsystem<Engine::RenderSubsystem>(_renderer,
                                                   [this] { return _canvas.GetPixelSize(); });
    // Set before OpenScene, so that the reader hears of the first scene too.
    _runtime.onSceneLoaded = [this](const Engine::Scene& /*scene*/) { _reader.OnSceneLoaded(); };
    _runtime.SetBuildList(std::move(data.buildList));
    _input->SetSizes(_canvas.GetCssSize(), pixels);
    _runtime.OpenScene(0);
    // The clock starts last, so the time spent loading above does not count towards the first
    // step.
    _lastMs = emscripten_get_now();
}

void WebGame::Frame() {
    if (_input == nullptr) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _input->Feed(event);
    }
    // Measured again on each frame, as a phone may be turned at any time; the screen and the input
    // must get the same new size before the step.
    _canvas.Follow();
    const glm::ivec2 pixels = _canvas.GetPixelSize();
    _runtime.GetServices().GetScreen().SetSize(pixels.x, pixels.y);
    _input->SetSizes(_canvas.GetCssSize(), pixels);

    const double now = emscripten_get_now();
    // Browser milliseconds become seconds: 1016 after 1000 gives a step of 0.016.
    _runtime.Step(static_cast<float>((now - _lastMs) / 1000.0));
    _lastMs = now;
    ++_frames;
    _window.Present();
}

// The frame count and platform are present in each answer; without an active scene they are the
// whole answer.
std::string WebGame::DescribeState() {
    nlohmann::json state = {
        {"frame", _frames},
        {"platform", _runtime.GetServices().GetScreen().IsPhone() ? "phone" : "desktop"}};
    Engine::Scene* scene = _runtime.TryGetActiveScene();
    if (scene == nullptr) {
        return state.dump();
    }
    const PlayState play = _reader.Read(*scene);
    state["buildIndex"] = play.buildIndex;
    state["waitingForTap"] = play.waitingForTap;
    // Without a button the key stays, holding null, so the page can tell "no button" from "no
    // scene".
    state["finishButton"] = play.finishButton ? Point(*play.finishButton) : nlohmann::json();
    nlohmann::json cells = nlohmann::json::array();
    for (const PlayState::Cell& cell : play.cells) {
        cells.push_back({{"weapon", cell.weapon},
                         {"ready", cell.ready},
                         {"x", cell.centre.x},
                         {"y", cell.centre.y}});
    }
    state["cells"] = std::move(cells);
    nlohmann::json grid = nlohmann::json::array();
    for (const PlayState::Area& area : play.gridAreas) {
        grid.push_back(Area(area.min, area.max));
    }
    state["gridAreas"] = std::move(grid);
    state["wallPieces"] = play.wallPieces;
    state["standingPieces"] = play.pieces.size();
    // The standing wall's box on screen, from the corners of its pieces' boxes.
    if (const Engine::Camera* camera = Engine::Camera::GetMain(*scene);
        camera && !play.pieces.empty()) {
        // Both start at the opposite extreme, so the first projected corner replaces them whatever
        // its position.
        glm::vec2 lo(std::numeric_limits<float>::max());
        glm::vec2 hi(std::numeric_limits<float>::lowest());
        for (const PlayState::Piece& piece : play.pieces) {
            // The three bits of `corner` choose min or max for x, y and z: 5 is binary 101, so it
            // takes max x, min y and max z. All eight are projected because the camera's angle
            // decides which ones end up outermost.
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 p{(corner & 1) ? piece.max.x : piece.min.x,
                                  (corner & 2) ? piece.max.y : piece.min.y,
                                  (corner & 4) ? piece.max.z : piece.min.z};
                const glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint(p));
                lo = glm::min(lo, screen);
                hi = glm::max(hi, screen);
            }
        }
        state["wall"] = Area(lo, hi);
    }
    nlohmann::json texts = nlohmann::json::array();
    for (const Engine::Text* text : scene->FindObjectsOfType<Engine::Text>()) {
        if (!text->text.empty()) {
            texts.push_back(text->text);
        }
    }
    state["texts"] = std::move(texts);
    state["prefs"] = _runtime.GetServices().Get<Engine::PreferenceStore>().GetAll();
    const glm::ivec2 pixels = _canvas.GetPixelSize();
    state["screen"] = {{"width", pixels.x}, {"height", pixels.y}};
    return state.dump();
}

// A missing scene, object or RectTransform each passes null down to the one check below, and the
// answer is then the JSON text null.
std::string WebGame::DescribeRect(const std::string& path) const {
    const Engine::Scene* scene = _runtime.TryGetActiveScene();
    const Engine::GameObject* object = scene != nullptr ? scene->FindByPath(path) : nullptr;
    const auto* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return "null";
    }
    const Engine::Rect r = rect->GetScreenRect();
    nlohmann::json area = Area(r.GetMin(), r.GetMax());
    // The rectangle is given whether or not the object is active, so this flag tells the page
    // which it is.
    area["active"] = object->IsActiveInHierarchy();
    return area.dump();
}

}  // namespace Wallsmash

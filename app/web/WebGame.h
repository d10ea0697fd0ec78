#pragma once
// The game in a browser page: the first scene of the build list on the page's canvas, one frame
// each time the browser asks for one; the fixed step and the rules are the native game's. Data
// come from the files packaged with the page, progress goes to the folder the page keeps in the
// browser's storage.

#include <string>

#include "app/common/PlayStateReader.h"
#include "app/web/WebCanvas.h"
#include "engine/core/Runtime.h"
#include "engine/gles/Renderer.h"
#include "engine/window/RenderWindow.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/window/SdlVideo.h"

namespace Wallsmash {

class WebGame {
public:
    struct Settings {
        std::string assets = "/assets";
        std::string dataFolder = "/progress";
        bool phone = false;
    };

    // Throws what the engine throws for a context that cannot be made; data problems are
    // returned by GetProblems, each naming its file, and leave the game without scenes.
    explicit WebGame(const Settings& settings);

    // Data problems found at the start; the page shows them instead of the game.
    [[nodiscard]] const std::vector<std::string>& GetProblems() const noexcept { return _problems; }

    // One frame: the browser's events, then the runtime's frame over the time since the last.
    void Frame();

    // What the page's queries read: the play state in screen pixels from the lower left, and
    // the screen rectangle of the UI object at a path of names ("Canvas/Panel/Start").
    [[nodiscard]] std::string DescribeState();
    [[nodiscard]] std::string DescribeRect(const std::string& path) const;

private:
    Engine::SdlVideo _video;
    Engine::RenderWindow _window;
    WebCanvas _canvas;
    Engine::Renderer _renderer;
    Engine::Runtime _runtime;
    Engine::SdlInputBackend* _input = nullptr;
    PlayStateReader _reader;
    std::vector<std::string> _problems;
    double _lastMs = 0.0;
    long long _frames = 0;
};

}  // namespace Wallsmash

// The web page's game: the browser drives the frame; the page calls in to ask where things are.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/common/FrameWork.h"

#include "app/web/WebGame.h"

namespace {

std::unique_ptr<Wallsmash::WebGame> game;
std::string answer;  // the last query's answer, kept until the next query
bool drawn = false;

// The page's panel in place of the game, with the reason.
void ShowProblem(const std::string& reason) {
    std::fprintf(stderr, "[error] wallsmash: %s\n", reason.c_str());
    EM_ASM(
        {
            if (Module.showProblem)
                Module.showProblem(UTF8ToString($0));
        },
        reason.c_str());
}

void Frame() {
    if (!game) {
        return;
    }
    try {
        game->Frame();
        if (!drawn) {
            drawn = true;
            EM_ASM({
                if (Module.firstFrameDrawn)
                    Module.firstFrameDrawn();
            });
        }
        EM_ASM({
            if (Module.afterFrame)
                Module.afterFrame();
        });
    } catch (const std::exception& error) {
        emscripten_cancel_main_loop();
        ShowProblem(error.what());
        game.reset();
    }
}

}  // namespace

extern "C" {

// The play state, as JSON: see WebGame::DescribeState.
EMSCRIPTEN_KEEPALIVE const char* wallsmash_state() {
    answer = game ? game->DescribeState() : "null";
    return answer.c_str();
}

// The screen rectangle of a UI object by its path of names, as JSON, or null.
EMSCRIPTEN_KEEPALIVE const char* wallsmash_rect(const char* path) {
    answer = game ? game->DescribeRect(path) : "null";
    return answer.c_str();
}

// The game's own work per frame on a level, without drawing, as JSON: see MeasureFrameWork.
EMSCRIPTEN_KEEPALIVE const char* wallsmash_measure_frames(int buildIndex, int frames) {
    const Wallsmash::FrameWork work = Wallsmash::MeasureFrameWork("/assets", buildIndex, frames);
    nlohmann::json out = {{"frames", work.frames}, {"seconds", work.seconds}};
    if (!work.problem.empty()) {
        out["problem"] = work.problem;
    }
    answer = out.dump();
    return answer.c_str();
}
}

int main(int argc, char** argv) {
    Wallsmash::WebGame::Settings settings;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--phone") {
            settings.phone = true;
        }
    }
    // The loop first: the window's swap interval sets the loop's timing, which needs one.
    emscripten_set_main_loop(Frame, 0, 0);
    try {
        game = std::make_unique<Wallsmash::WebGame>(settings);
    } catch (const std::exception& error) {
        emscripten_cancel_main_loop();
        ShowProblem(error.what());
        return 1;
    }
    if (!game->GetProblems().empty()) {
        std::string all;
        for (const std::string& problem : game->GetProblems()) {
            all += problem + "\n";
        }
        emscripten_cancel_main_loop();
        game.reset();
        ShowProblem(all);
        return 1;
    }
    EM_ASM({
        if (Module.gameStarted)
            Module.gameStarted();
    });
    return 0;
}

/*
 * Ties SDL's video and event subsystems to an object's lifetime and judges by driver name whether
 * windows can be seen.
 */
#include "engine/window/SdlVideo.h"

#include <SDL2/SDL.h>

#include "engine/gles/RenderError.h"

namespace Engine {

SdlVideo::SdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw RenderError(std::string("SDL video does not start: ") + SDL_GetError());
    }
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Ends every SDL subsystem, whoever started it, so windows and sound devices must go first.
    SDL_Quit();
}

std::string SdlVideo::GetDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

bool SdlVideo::HasDisplay() {
    const std::string name = GetDriver();
    return !name.empty() && name != "offscreen" && name != "dummy" && name != "evdev";
}

}  // namespace Engine

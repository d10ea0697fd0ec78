/*
 * Makes an SDL window together with its OpenGL ES 3.0 context and swaps its buffers. The
 * constructor sets the GL attributes first, because SDL reads them when it creates the window and
 * context, and throws RenderError if either is still lacking after the last try. Once it returns,
 * both handles are non-null, so the size queries and Present use them unchecked.
 */
#include "engine/window/RenderWindow.h"

#include "engine/gles/RenderError.h"

namespace Engine {

RenderWindow::RenderWindow(const Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Multisampled first; a platform without such a framebuffer gets a plain one.
    const int wanted = options.samples > 1 ? options.samples : 0;
    // With 4 samples wanted the tries are 4, then 0; with 1 or fewer the first try is already 0
    // and the loop ends there.
    for (const int samples : {wanted, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        // A context left from a failed try must go before the next line destroys its window.
        _context.reset();
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                                       flags));
        if (_window) {
            _context.reset(SDL_GL_CreateContext(_window.get()));
        }
        if (_context || samples == 0) {
            break;
        }
    }
    if (!_window) {
        throw RenderError(std::string("the window cannot be made: ") + SDL_GetError());
    }
    if (!_context) {
        throw RenderError(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
    }
    int buffers = 0;
    int samples = 0;
    // Reads what the current context was granted, which can differ from what was asked.
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    _samples = buffers > 0 ? samples : 0;
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

// Members are destroyed in reverse order of declaration, so the context goes before its window.
RenderWindow::~RenderWindow() = default;

glm::ivec2 RenderWindow::GetDrawableSize() const noexcept {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(_window.get(), &w, &h);
    return {w, h};
}

glm::ivec2 RenderWindow::GetWindowSize() const noexcept {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window.get(), &w, &h);
    return {w, h};
}

void RenderWindow::Present() noexcept {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Engine

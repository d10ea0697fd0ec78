#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace Engine {

// A window with an OpenGL ES 3.0 context, current on this thread while the window lives. With
// SDL_VIDEODRIVER=offscreen it draws without a display. Failures throw RenderError.
class RenderWindow {
public:
    struct Options {
        std::string title = "Wall Smash";
        glm::ivec2 size{540, 960};
        bool fullscreen = false;
        bool resizable = true;
        bool hidden = false;
        bool vsync = true;
        // Samples per pixel for smooth edges; where the platform has none, one is used.
        int samples = 4;
    };

    explicit RenderWindow(const Options& options);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // Pixels to draw into; larger than the window size on high-density displays.
    [[nodiscard]] glm::ivec2 GetDrawableSize() const noexcept;
    // The window's size in the desktop's units, as mouse events report positions.
    [[nodiscard]] glm::ivec2 GetWindowSize() const noexcept;
    void Present() noexcept;
    // Samples per pixel of the window's framebuffer: 0 when it is not multisampled.
    [[nodiscard]] int GetSamples() const noexcept { return _samples; }
    [[nodiscard]] SDL_Window* GetHandle() const noexcept { return _window.get(); }
    [[nodiscard]] Uint32 GetId() const noexcept { return SDL_GetWindowID(_window.get()); }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const noexcept { SDL_DestroyWindow(window); }
    };
    struct ContextDeleter {
        void operator()(void* context) const noexcept { SDL_GL_DeleteContext(context); }
    };

    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<void, ContextDeleter> _context;
    int _samples = 0;
};

}  // namespace Engine

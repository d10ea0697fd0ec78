/*
 * Turns SDL events into the engine's input events and holds them until a frame asks for them. Feed
 * translates one event at a time, converting keys, buttons and positions as it goes, and adds the
 * result to _pending; Collect hands that queue over and empties it. Positions use the sizes known
 * when the event is fed, so SetSizes has to run before Feed once the window changes size.
 */
#include "engine/window/SdlInputBackend.h"

#include <optional>

namespace Engine {
namespace {

std::optional<KeyCode> KeyFromSdl(SDL_Keycode key) noexcept {
    // Letters, digits and function keys are mapped by offset, which holds only while KeyCode lists
    // each run without gaps in SDL's order: SDLK_c is 2 past SDLK_a, so it becomes KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

// SDL's buttons 1 left, 2 middle, 3 right; ours 0 primary, 1 secondary, 2 middle.
int ButtonFromSdl(Uint8 button) noexcept {
    switch (button) {
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

// Scales window units to pixels and flips y, as SDL counts down from the top. With a 540x960
// window and a 1080x1920 drawable, (100, 200) becomes (200, 1520). The lower limit of 1 keeps a
// window size of zero from being a divisor.
glm::vec2 SdlInputBackend::FromWindow(int x, int y) const noexcept {
    const glm::vec2 scale = glm::vec2(_drawable) / glm::max(glm::vec2(_window), glm::vec2(1.0f));
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(_drawable.y) - static_cast<float>(y) * scale.y};
}

// SDL gives touches as fractions of the window, so only the drawable size matters: (0.25, 0.25) on
// 1080x1920 becomes (270, 1440).
glm::vec2 SdlInputBackend::FromTouch(float x, float y) const noexcept {
    return {x * static_cast<float>(_drawable.x), (1.0f - y) * static_cast<float>(_drawable.y)};
}

void SdlInputBackend::Feed(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as touches; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            _pending.push_back(InputEvent::Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                FromWindow(event.button.x, event.button.y), ButtonFromSdl(event.button.button)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            _pending.push_back(
                InputEvent::Pointer(Kind::PointerMove, FromWindow(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // preciseY carries fractions of a notch; the whole-number y stands in when it is 0.
            const float notches = event.wheel.preciseY != 0.0f ? event.wheel.preciseY
                                                               : static_cast<float>(event.wheel.y);
            // A flipped direction means the reported sign is reversed, so negating restores the
            // ordinary one.
            _pending.push_back(InputEvent::Scroll(
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send further key-down events marked as repeats; dropping them
            // leaves one KeyDown per press.
            if (event.key.repeat != 0) {
                break;
            }
            if (const auto key = KeyFromSdl(event.key.keysym.sym)) {
                _pending.push_back(
                    InputEvent::Key(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, *key));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown
                              : event.type == SDL_FINGERUP ? Kind::TouchUp
                                                           : Kind::TouchMove;
            _pending.push_back(InputEvent::Finger(kind, static_cast<int>(event.tfinger.fingerId),
                                                  FromTouch(event.tfinger.x, event.tfinger.y)));
            break;
        }
        default:
            break;
    }
}

void SdlInputBackend::Collect(const FrameClock& /*clock*/, std::vector<InputEvent>& events) {
    // Appending keeps the order of arrival and whatever events already holds; without the clear
    // the same input would come again next frame.
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

}  // namespace Engine

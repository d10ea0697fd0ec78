#pragma once
// One raw input happening, as a backend reports it: positions in screen pixels, origin at the
// lower-left corner of the screen.

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"

namespace Engine {

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
    };

    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};
    int button = 0;      // pointer button: 0 primary, 1 secondary, 2 middle
    float wheel = 0.0f;  // wheel notches, positive away from the user
    KeyCode key = KeyCode::None;
    int fingerId = 0;

    [[nodiscard]] static InputEvent Pointer(Kind kind, glm::vec2 position, int button = 0) {
        return {.kind = kind, .position = position, .button = button};
    }
    [[nodiscard]] static InputEvent Scroll(float notches) {
        return {.kind = Kind::Wheel, .wheel = notches};
    }
    [[nodiscard]] static InputEvent Key(Kind kind, KeyCode key) {
        return {.kind = kind, .key = key};
    }
    [[nodiscard]] static InputEvent Finger(Kind kind, int fingerId, glm::vec2 position) {
        return {.kind = kind, .position = position, .fingerId = fingerId};
    }
};

}  // namespace Engine

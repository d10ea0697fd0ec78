/*
 * Builds one frame's view of mouse, keys and fingers from a stream of events. BeginFrame clears
 * what lasts a single frame and retires finished touches, Apply folds in each event, and EndFrame
 * derives the mouse state and publishes the touch list. Held buttons, held keys and live fingers
 * carry over between frames, while the down and up flags mark changes within this one. On a phone,
 * pointer events go through the finger path and come back as mouse state in MirrorPrimaryTouch.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Guards every index into the button arrays; a button out of range thus reads as not pressed
// instead of throwing.
bool ValidButton(int button) noexcept {
    return button >= 0 && button < InputState::kMouseButtons;
}

// Makes a misspelt key name fail loudly instead of reading as a key that is never pressed.
KeyCode RequireKey(std::string_view name) {
    if (auto key = KeyFromName(name)) {
        return *key;
    }
    throw std::invalid_argument("no key is named '" + std::string(name) + "'");
}

bool IsOver(TouchPhase phase) noexcept {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

bool InputState::GetMouseButton(int button) const noexcept {
    return ValidButton(button) && _held[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonDown(int button) const noexcept {
    return ValidButton(button) && _down[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButtonUp(int button) const noexcept {
    return ValidButton(button) && _up[static_cast<std::size_t>(button)];
}

bool InputState::IsAnyMouseButtonHeld() const noexcept {
    return std::any_of(_held.begin(), _held.end(), [](bool b) { return b; });
}

bool InputState::IsAnyKeyDown() const noexcept {
    return _keysDown.any() || std::any_of(_down.begin(), _down.end(), [](bool b) { return b; });
}

Touch InputState::GetTouch(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _touches.size()) {
        throw std::out_of_range("touch " + std::to_string(index) + " asked for, but " +
                                std::to_string(_touches.size()) + " fingers are down");
    }
    return _touches[static_cast<std::size_t>(index)];
}

bool InputState::GetKey(std::string_view name) const {
    return GetKey(RequireKey(name));
}
bool InputState::GetKeyDown(std::string_view name) const {
    return GetKeyDown(RequireKey(name));
}
bool InputState::GetKeyUp(std::string_view name) const {
    return GetKeyUp(RequireKey(name));
}

float InputState::GetAxis(std::string_view name) const {
    if (auto value = FindAxis(name)) {
        return *value;
    }
    throw std::invalid_argument("no input axis is named '" + std::string(name) + "'");
}

std::optional<float> InputState::FindAxis(std::string_view name) const noexcept {
    if (name == "Mouse X") {
        return _mouseDelta.x * kMouseAxisPerPixel;
    }
    if (name == "Mouse Y") {
        return _mouseDelta.y * kMouseAxisPerPixel;
    }
    if (name == "Mouse ScrollWheel") {
        return _scroll * kScrollAxisPerNotch;
    }
    return std::nullopt;
}

void InputState::BeginFrame(std::uint64_t frame, bool phone) {
    _frame = frame;
    _phone = phone;
    _down.fill(false);
    _up.fill(false);
    // Kept so that EndFrame can measure the whole frame's movement, however many move events
    // arrive.
    _mouseFrameStart = _mousePosition;
    _mouseDelta = glm::vec2(0.0f);
    _scroll = 0.0f;
    _keysDown.reset();
    _keysUp.reset();

    // A finished touch has been visible for its one frame by now. The primary finger is released
    // with it, so that a later touch can take over the mouse.
    std::erase_if(_fingers, [this](const Finger& f) {
        const bool over = IsOver(f.touch.phase);
        if (over && _primaryFinger == f.touch.fingerId) {
            _primaryFinger.reset();
        }
        return over;
    });
    for (Finger& f : _fingers) {
        f.frameStart = f.touch.position;
        f.touch.deltaPosition = glm::vec2(0.0f);
        // A touch that began and ended within the last frame gets its postponed end here; others
        // count as still until an event moves them.
        f.touch.phase = f.endNextFrame.value_or(TouchPhase::Stationary);
        f.endNextFrame.reset();
    }
}

void InputState::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            ApplyPointer(event);
            break;
        case Kind::Wheel:
            _scroll += event.wheel;
            break;
        case Kind::KeyDown:
            // A repeated KeyDown finds the key already held, so only the first press sets the down
            // flag. The guard in KeyUp likewise ignores a release without a press.
            if (event.key != KeyCode::None && !GetKey(event.key)) {
                _keys.set(Index(event.key));
                _keysDown.set(Index(event.key));
            }
            break;
        case Kind::KeyUp:
            if (GetKey(event.key)) {
                _keys.reset(Index(event.key));
                _keysUp.set(Index(event.key));
            }
            break;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            ApplyFinger(event.kind, event.fingerId, event.position);
            break;
    }
}

void InputState::ApplyPointer(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (_phone) {
        // A phone has no mouse: the pointer is one finger, and only its primary button exists.
        if (event.kind == Kind::PointerMove || event.button == 0) {
            const Kind finger = event.kind == Kind::PointerDown ? Kind::TouchDown
                                : event.kind == Kind::PointerUp ? Kind::TouchUp
                                                                : Kind::TouchMove;
            ApplyFinger(finger, 0, event.position);
        }
        return;
    }
    _mousePosition = event.position;
    // The position above is taken even from events whose button is unknown.
    if (event.kind == Kind::PointerMove || !ValidButton(event.button)) {
        return;
    }
    const auto b = static_cast<std::size_t>(event.button);
    // Only a change of the held state raises a flag. A press and release in one frame leave both
    // flags set and the button not held, so a quick click still shows as down.
    if (event.kind == Kind::PointerDown && !_held[b]) {
        _held[b] = true;
        _down[b] = true;
    } else if (event.kind == Kind::PointerUp && _held[b]) {
        _held[b] = false;
        _up[b] = true;
    }
}

InputState::Finger* InputState::FindLive(int fingerId) noexcept {
    for (Finger& f : _fingers) {
        // A touch waiting for its postponed end already had its finger lifted, so it takes no more
        // events.
        if (f.touch.fingerId == fingerId && !IsOver(f.touch.phase) && !f.endNextFrame) {
            return &f;
        }
    }
    return nullptr;
}

void InputState::ApplyFinger(InputEvent::Kind kind, int fingerId, glm::vec2 position) {
    using Kind = InputEvent::Kind;
    Finger* finger = FindLive(fingerId);
    if (kind == Kind::TouchDown) {
        // A finger that tapped in this frame still has an end to report, so a second press in the
        // same frame is ignored, and so are its moves and release, which find no live finger.
        const bool tappedThisFrame = std::any_of(
            _fingers.begin(), _fingers.end(),
            [&](const Finger& f) { return f.touch.fingerId == fingerId && f.endNextFrame; });
        if (finger != nullptr || tappedThisFrame) {
            return;
        }
        // A finger that ended in this frame may come down again: the new touch replaces it.
        std::erase_if(_fingers,
                      [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
        _fingers.push_back({Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began}, position,
                            std::nullopt});
        return;
    }
    if (finger == nullptr) {
        return;
    }
    Touch& touch = finger->touch;
    touch.position = position;
    // The first frame keeps Began and a zero delta whatever follows. Down at (10, 10) and up at
    // (12, 10) reports Began at (12, 10) now and Ended there in the next frame.
    if (touch.phase == TouchPhase::Began) {
        finger->frameStart = position;
        if (kind == Kind::TouchUp || kind == Kind::TouchCancel) {
            finger->endNextFrame = kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        return;
    }
    // Measured from the frame's start, not the last event: from x = 100, moves to 105 and then 103
    // give 3. A finger that returns to its start counts as Stationary.
    touch.deltaPosition = position - finger->frameStart;
    if (kind == Kind::TouchUp) {
        touch.phase = TouchPhase::Ended;
    } else if (kind == Kind::TouchCancel) {
        touch.phase = TouchPhase::Canceled;
    } else {
        touch.phase =
            touch.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

void InputState::MirrorPrimaryTouch() {
    // Only a touch in its first frame can become primary. A finger that was already down when the
    // primary one lifted never takes over the mouse.
    if (!_primaryFinger) {
        for (const Finger& f : _fingers) {
            if (f.touch.phase == TouchPhase::Began) {
                _primaryFinger = f.touch.fingerId;
                break;
            }
        }
    }
    const auto primary = std::find_if(_fingers.begin(), _fingers.end(), [this](const Finger& f) {
        return _primaryFinger == f.touch.fingerId;
    });
    // With no primary finger the mouse stays where it was, with the zero delta set by BeginFrame.
    if (primary == _fingers.end()) {
        return;
    }
    const Touch& touch = primary->touch;
    _mousePosition = touch.position;
    _mouseDelta = touch.deltaPosition;
    if (touch.phase == TouchPhase::Began) {
        _held[0] = true;
        _down[0] = true;
    } else if (IsOver(touch.phase)) {
        _held[0] = false;
        _up[0] = true;
    }
}

void InputState::EndFrame() {
    if (_phone) {
        MirrorPrimaryTouch();
    } else {
        _mouseDelta = _mousePosition - _mouseFrameStart;
    }
    // Readers get this copy, so between BeginFrame and here GetTouches still returns the previous
    // frame's touches.
    _touches.clear();
    for (const Finger& f : _fingers) {
        _touches.push_back(f.touch);
    }
}

}  // namespace Engine

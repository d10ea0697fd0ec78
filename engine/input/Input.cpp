/*
 * Turns a backend's events into one InputState per frame and answers the static queries from it.
 * OnFrameBegin() rebuilds the state; each query then finds the current runtime's Input through
 * GetCurrent() and reads that state. Queries made within a frame therefore agree with each other,
 * whatever the device does meanwhile.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {

// Turns an unknown name into an exception, so a misspelt key is reported instead of reading as
// never pressed.
KeyCode RequireKey(std::string_view name) {
    if (auto key = KeyFromName(name)) {
        return *key;
    }
    throw std::invalid_argument("no key is named '" + std::string(name) + "'");
}

}  // namespace

void Input::OnFrameBegin() {
    const Runtime* runtime = Runtime::TryGetCurrent();
    // Without a current runtime a default clock stands in, so the frame can still be processed.
    const FrameClock clock = runtime != nullptr ? runtime->GetClock() : FrameClock{};
    // The event list is a member reused from frame to frame; left uncleared, the previous frame's
    // events would be applied again.
    _events.clear();
    if (_backend) {
        _backend->Collect(clock, _events);
    }
    // The state's frame is opened and closed even when no events came in, with the events applied
    // in the order they were collected.
    _state.BeginFrame(clock.frameCount, Platform::IsPhone());
    for (const InputEvent& event : _events) {
        _state.Apply(event);
    }
    _state.EndFrame();
}

const InputState& Input::GetCurrent() noexcept {
    // Static because it is returned by reference and must outlive the call.
    static const InputState idle;
    const Runtime* runtime = Runtime::TryGetCurrent();
    const Input* input = runtime != nullptr ? runtime->GetSubsystem<Input>() : nullptr;
    return input != nullptr ? input->GetState() : idle;
}

bool Input::GetMouseButton(int button) noexcept {
    return GetCurrent().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) noexcept {
    return GetCurrent().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) noexcept {
    return GetCurrent().GetMouseButtonUp(button);
}
glm::vec2 Input::GetMousePosition() noexcept {
    return GetCurrent().GetMousePosition();
}
glm::vec2 Input::GetMouseScrollDelta() noexcept {
    // The state holds a single scroll amount, returned as y with x at zero: a delta of 2 gives (0,
    // 2).
    return {0.0f, GetCurrent().GetScrollDelta()};
}

int Input::GetTouchCount() noexcept {
    return static_cast<int>(GetCurrent().GetTouches().size());
}
// Returns a copy of the touch, whereas GetTouches() hands out a reference to the list itself.
Touch Input::GetTouch(int index) {
    const auto& all = GetCurrent().GetTouches();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        throw std::out_of_range("touch " + std::to_string(index) + " asked for, but " +
                                std::to_string(all.size()) + " fingers are down");
    }
    return all[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::GetTouches() noexcept {
    return GetCurrent().GetTouches();
}

bool Input::GetKey(KeyCode key) noexcept {
    return GetCurrent().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) noexcept {
    return GetCurrent().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) noexcept {
    return GetCurrent().GetKeyUp(key);
}
// The overloads by name are not noexcept, because RequireKey() may throw and an exception leaving
// a noexcept function ends the program.
bool Input::GetKey(std::string_view name) {
    return GetKey(RequireKey(name));
}
bool Input::GetKeyDown(std::string_view name) {
    return GetKeyDown(RequireKey(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return GetKeyUp(RequireKey(name));
}
bool Input::IsAnyKeyHeld() noexcept {
    return GetCurrent().IsAnyKeyHeld();
}
bool Input::IsAnyKeyDown() noexcept {
    return GetCurrent().IsAnyKeyDown();
}

// The test is for whether the axis exists, not for its value, so a known axis at rest returns 0
// and does not throw.
float Input::GetAxis(std::string_view name) {
    if (auto value = GetCurrent().GetAxis(name)) {
        return *value;
    }
    throw std::invalid_argument("no input axis is named '" + std::string(name) + "'");
}

}  // namespace Engine

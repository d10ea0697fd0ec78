#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

KeyCode RequireKey(std::string_view name) {
    if (auto key = KeyFromName(name)) {
        return *key;
    }
    throw std::invalid_argument("no key is named '" + std::string(name) + "'");
}

}  // namespace

void Input::OnFrameBegin() {
    const Runtime* runtime = Runtime::TryGetCurrent();
    const FrameClock clock = runtime != nullptr ? runtime->GetClock() : FrameClock{};
    _events.clear();
    if (_backend) {
        _backend->Collect(clock, _events);
    }
    _state.BeginFrame(clock.frameCount, Platform::IsPhone());
    for (const InputEvent& event : _events) {
        _state.Apply(event);
    }
    _state.EndFrame();
}

const InputState& Input::Current() noexcept {
    static const InputState idle;
    const Runtime* runtime = Runtime::TryGetCurrent();
    const Input* input = runtime != nullptr ? runtime->GetSubsystem<Input>() : nullptr;
    return input != nullptr ? input->state() : idle;
}

bool Input::GetMouseButton(int button) noexcept {
    return Current().mouseButton(button);
}
bool Input::GetMouseButtonDown(int button) noexcept {
    return Current().mouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) noexcept {
    return Current().mouseButtonUp(button);
}
glm::vec2 Input::mousePosition() noexcept {
    return Current().mousePosition();
}
glm::vec2 Input::mouseScrollDelta() noexcept {
    return {0.0f, Current().scrollDelta()};
}

int Input::touchCount() noexcept {
    return static_cast<int>(Current().touches().size());
}
Touch Input::GetTouch(int index) {
    const auto& all = Current().touches();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) {
        throw std::out_of_range("touch " + std::to_string(index) + " asked for, but " +
                                std::to_string(all.size()) + " fingers are down");
    }
    return all[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() noexcept {
    return Current().touches();
}

bool Input::GetKey(KeyCode key) noexcept {
    return Current().key(key);
}
bool Input::GetKeyDown(KeyCode key) noexcept {
    return Current().keyDown(key);
}
bool Input::GetKeyUp(KeyCode key) noexcept {
    return Current().keyUp(key);
}
bool Input::GetKey(std::string_view name) {
    return GetKey(RequireKey(name));
}
bool Input::GetKeyDown(std::string_view name) {
    return GetKeyDown(RequireKey(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return GetKeyUp(RequireKey(name));
}
bool Input::anyKey() noexcept {
    return Current().anyKey();
}
bool Input::anyKeyDown() noexcept {
    return Current().anyKeyDown();
}

float Input::GetAxis(std::string_view name) {
    if (auto value = Current().Axis(name)) {
        return *value;
    }
    throw std::invalid_argument("no input axis is named '" + std::string(name) + "'");
}

}  // namespace Engine

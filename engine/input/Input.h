#pragma once
// The input subsystem, and the static facade that game code reads input through.
//
// At the start of every frame, before any hook, it asks its backend for the frame's events and
// turns them into the frame's InputState. Without a backend (or a runtime) nothing is pressed.

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Subsystem.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class Input final : public Subsystem {
public:
    [[nodiscard]] SubsystemPhase GetPhase() const noexcept override {
        return SubsystemPhase::Input;
    }
    Input() = default;
    explicit Input(std::unique_ptr<InputBackend> backend) : _backend(std::move(backend)) {}

    void SetBackend(std::unique_ptr<InputBackend> backend) noexcept {
        _backend = std::move(backend);
    }
    template <class T, class... Args>
    T& UseBackend(Args&&... args) {
        auto backend = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *backend;
        _backend = std::move(backend);
        return ref;
    }
    [[nodiscard]] InputBackend* GetBackend() const noexcept { return _backend.get(); }
    [[nodiscard]] const InputState& GetState() const noexcept { return _state; }

    void OnFrameBegin() override;

    // The state of the running game's Input subsystem; an idle state when there is none.
    [[nodiscard]] static const InputState& GetCurrent() noexcept;

    // Buttons: 0 primary, 1 secondary, 2 middle. On a phone, 0 follows the primary touch.
    [[nodiscard]] static bool GetMouseButton(int button) noexcept;
    [[nodiscard]] static bool GetMouseButtonDown(int button) noexcept;
    [[nodiscard]] static bool GetMouseButtonUp(int button) noexcept;
    [[nodiscard]] static glm::vec2 GetMousePosition() noexcept;
    [[nodiscard]] static glm::vec2 GetMouseScrollDelta() noexcept;

    [[nodiscard]] static int GetTouchCount() noexcept;
    // Throws std::out_of_range outside 0..GetTouchCount()-1.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& GetTouches() noexcept;

    [[nodiscard]] static bool GetKey(KeyCode key) noexcept;
    [[nodiscard]] static bool GetKeyDown(KeyCode key) noexcept;
    [[nodiscard]] static bool GetKeyUp(KeyCode key) noexcept;
    // By name ("space", "left shift"); an unknown name throws std::invalid_argument.
    [[nodiscard]] static bool GetKey(std::string_view name);
    [[nodiscard]] static bool GetKeyDown(std::string_view name);
    [[nodiscard]] static bool GetKeyUp(std::string_view name);
    [[nodiscard]] static bool IsAnyKeyHeld() noexcept;
    [[nodiscard]] static bool IsAnyKeyDown() noexcept;

    // "Mouse X", "Mouse Y", "Mouse ScrollWheel" (scales in InputState); an unknown name throws
    // std::invalid_argument.
    [[nodiscard]] static float GetAxis(std::string_view name);

private:
    std::unique_ptr<InputBackend> _backend;
    InputState _state;
    std::vector<InputEvent> _events;
};

}  // namespace Engine

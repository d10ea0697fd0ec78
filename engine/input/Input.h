#pragma once
// The input subsystem. At the start of every frame, before any hook, it asks its backend for the
// frame's events and turns them into its run's InputState (`services.Get<InputState>()`, which
// game code reads). Without a backend nothing is pressed.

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
    // The run's input state; only once the subsystem has been added to a runtime.
    [[nodiscard]] const InputState& GetState() const;

    void OnFrameBegin() override;

private:
    std::unique_ptr<InputBackend> _backend;
    std::vector<InputEvent> _events;
};

}  // namespace Engine

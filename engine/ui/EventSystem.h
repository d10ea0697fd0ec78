#pragma once
// Sends the primary pointer to the UI: a press and a release over the same button click it.
//
// It reads the frame's input at the start of the frame, in its phase right after the Input
// subsystem's. The press goes to the frontmost ray-cast target under the pointer, and from there
// to the first button on that object or above it; a target in front of a button blocks it.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRaycast.h"

namespace Engine {

class EventSystem final : public Subsystem {
public:
    [[nodiscard]] SubsystemPhase GetPhase() const noexcept override {
        return SubsystemPhase::InputEvents;
    }
    void OnFrameBegin() override;
    void OnSceneUnloading(Scene& scene) override;

    // The button the pointer went down on and has not been released since, if any.
    [[nodiscard]] Button* GetPressedButton() const noexcept { return _pressed.Get(); }
    // Whether any ray-cast target is under the pointer now.
    [[nodiscard]] bool IsPointerOverUi();

    // The button that a pointer at this point would press, or nullptr.
    [[nodiscard]] Button* ButtonAt(glm::vec2 screenPoint);

private:
    Handle<Button> _pressed;
    bool _warnedNoInput = false;
    std::vector<UiRaycast::Hit> _hits;
};

}  // namespace Engine

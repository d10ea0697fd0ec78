#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

namespace Template::Scripts::Utils {

// A development readout of the smoothed frame time and rate; off until someone enables it.
class FPSDisplay : public Engine::Behaviour {
public:
    static constexpr glm::vec4 kLabelColor{0.0f, 0.0f, 0.5f, 1.0f};

    // The smoothed duration of a frame, in seconds.
    float deltaTime = 0.0f;

    void Start() override;
    void Update() override;
    // Lays the label out for this frame's screen and asks the immediate-mode UI to draw it.
    void OnGui() override;

    // As of the last UI pass; empty before the first.
    [[nodiscard]] const std::string& GetLabel() const noexcept { return _label; }
    [[nodiscard]] int GetFontSize() const noexcept { return _fontSize; }
    // In screen pixels from the lower-left corner: a strip along the top edge, text at its
    // upper left.
    [[nodiscard]] Engine::Rect GetLabelRect() const noexcept { return _labelRect; }

    // "16.7 ms (60 fps)" for a frame of 1/60 s.
    [[nodiscard]] static std::string FormatLabel(float deltaTime);

private:
    std::string _label;
    int _fontSize = 0;
    Engine::Rect _labelRect;
};

}  // namespace Template::Scripts::Utils

#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Subsystem.h"

namespace Engine {

class Renderer;

// Joins the renderer to the frame: the scene in the draw slot, the immediate-mode labels once the
// frame's UI pass has asked for them.
class RenderSubsystem final : public Subsystem {
public:
    [[nodiscard]] SubsystemPhase GetPhase() const noexcept override { return SubsystemPhase::Draw; }
    // `viewport` gives the pixels to draw into at the time of drawing.
    RenderSubsystem(Renderer& renderer, std::function<glm::ivec2()> viewport)
        : _renderer(renderer), _viewport(std::move(viewport)) {}

    void OnDraw(const Scene& scene) override;
    void OnFrameEnd() override;

private:
    Renderer& _renderer;
    std::function<glm::ivec2()> _viewport;
    bool _drewScene = false;
};

}  // namespace Engine

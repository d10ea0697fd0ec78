#pragma once
// The frame's turn for the worker pool's work in builds without threads: at the end of each
// frame, the work handed to the runtime's pool since the last frame runs. With threads, the pool
// runs its own work and this does nothing.

#include "engine/core/RuntimeServices.h"
#include "engine/core/Subsystem.h"

namespace Engine {

class MainLoopWork final : public Subsystem {
public:
    explicit MainLoopWork(RuntimeServices& services) : _services(services) {}

    [[nodiscard]] SubsystemPhase GetPhase() const noexcept override {
        return SubsystemPhase::Background;
    }
    void OnFrameEnd() override;

private:
    RuntimeServices& _services;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/di/GeneralInstaller.h"

namespace Template::Scripts::Signal {
class SignalBus;
}

namespace Template::Scripts::DI {

class InjectedMono;

// The scene's container, on the system object: gathers what may be injected, injects every waking
// InjectedMono, owns the scene's SignalBus and runs the two synchronous start passes.
class MonoDI final : public Engine::Behaviour {
public:
    MonoDI();
    ~MonoDI() override;

    // The scene's container, resolved and gathered on first use (the run keeps which one it
    // resolved); raises MissingObjectError when the scene has none.
    [[nodiscard]] static MonoDI& Instance(Engine::Scene& scene);

    // Injects one component, then queues it for the start passes or, once they ran, starts it.
    void FixDependencies(InjectedMono& injectedMono);

    void Start() override;

private:
    void Init();

    std::vector<Engine::Handle<Engine::Object>> _toInject;
    GeneralInstaller _generalInstaller;
    std::vector<Engine::Handle<InjectedMono>> _injectOnStart;
    bool _wasStart = false;
    std::unique_ptr<Signal::SignalBus> _signalBus;
};

}  // namespace Template::Scripts::DI

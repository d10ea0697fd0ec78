#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/di/FieldList.h"

namespace Template::Scripts::Signal {
class SignalBus;
}
namespace Template::Scripts::Levels {
class SceneProgression;
}

namespace Template::Scripts::DI {

// Base of every component that receives the scene's services by injection and starts in the
// container's two synchronous passes rather than in its own engine start.
class InjectedMono : public Engine::Behaviour {
protected:
    // Called once each, in this order, after the fields are filled: every component of the scene
    // has run OnSyncStart before any runs OnSyncAfterStart.
    virtual void OnSyncStart() {}
    virtual void OnSyncAfterStart() {}

    // Lists the marked fields; an override calls its base class's version first.
    virtual void DeclareFields(FieldList& fields);

    Engine::Handle<Signal::SignalBus> _signalBus;
    Engine::Handle<Levels::SceneProgression> _sceneProgression;

private:
    friend class MonoDI;
    friend class GeneralInstaller;

    // Injection happens at waking, before the first enable; subclasses start in OnSyncStart.
    void Awake() final;
};

}  // namespace Template::Scripts::DI

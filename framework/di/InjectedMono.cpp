/*
 * Marks two shared services for injection and, on waking, hands the component to its own scene's
 * container, which fills the marked fields.
 */
#include "framework/di/InjectedMono.h"

#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"
#include "framework/signal/SignalBus.h"

namespace Template::Scripts::DI {

void InjectedMono::DeclareFields(FieldList& fields) {
    fields.Mark<In>(_signalBus);
    fields.Mark<In>(_sceneProgression);
}

void InjectedMono::Awake() {
    MonoDI::Instance(GetScene()).FixDependencies(*this);
}

}  // namespace Template::Scripts::DI

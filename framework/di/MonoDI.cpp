/*
 * Resolves the container of a scene, gathers what it can inject and fills components from that
 * list as they wake. The first Instance call for a scene runs Init, so the list is built before
 * FixDependencies reads it. Components that arrive before Start has finished wait in a queue for
 * its two passes. Later ones are started as soon as they are injected.
 */
#include "framework/di/MonoDI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/di/Find.h"
#include "framework/di/InjectedMono.h"
#include "framework/di/SingleMono.h"
#include "framework/signal/CallbackTrace.h"
#include "framework/signal/SignalBus.h"

namespace Template::Scripts::DI {

namespace {
// The container a run resolved last; one a run, so that two runs never share a container.
struct ResolvedContainer {
    Engine::Handle<MonoDI> instance;
};
}  // namespace

MonoDI::MonoDI() = default;
MonoDI::~MonoDI() = default;

MonoDI& MonoDI::Instance(Engine::Scene& scene) {
    Engine::Handle<MonoDI>& resolved = scene.GetServices().Get<ResolvedContainer>().instance;
    MonoDI* current = resolved.Get();
    // A container of another scene is as good as gone: nothing crosses a scene change.
    if (current == nullptr || &current->GetScene() != &scene) {
        current = scene.FindObjectOfType<MonoDI>();
        if (current == nullptr) {
            resolved.Reset();
            throw Engine::MissingObjectError(
                "no active MonoDI in the scene: nothing can be injected");
        }
        resolved = current;
        current->Init();
    }
    return *current;
}

void MonoDI::Init() {
    _toInject.clear();
    for (Engine::Component* component :
         GetGameObject().GetComponentsInChildren<Engine::Component>()) {
        if (!component->IsScripted()) {
            continue;
        }
        // Order matters, since an In field takes the first exact class match: objects under the
        // container come before SingleMono components found by the scene search, and the bus comes
        // last.
        _toInject.emplace_back(component);
        if (dynamic_cast<SingleMono*>(component) != nullptr) {
            Engine::Log::Error("SingleMono " + Signal::CallbackTrace::ReceiverName(component) +
                               " must not be placed in the system template: use a plain "
                               "component there instead");
        }
    }
    for (SingleMono* single : Utils::Find<SingleMono>(GetScene())) {
        _toInject.emplace_back(single);
    }
    _signalBus = std::make_unique<Signal::SignalBus>();
    _toInject.emplace_back(_signalBus.get());
}

void MonoDI::FixDependencies(InjectedMono& injectedMono) {
    _generalInstaller.Inject(injectedMono, _toInject);
    if (!_wasStart) {
        _injectOnStart.emplace_back(injectedMono);
        return;
    }
    // Once the passes are over, both calls run back to back, so a late component cannot count on
    // others that wake after it.
    injectedMono.OnSyncStart();
    injectedMono.OnSyncAfterStart();
}

void MonoDI::Start() {
    // Components that wake during the passes are appended and still get both calls, in order.
    std::size_t syncStarted = 0;
    for (; syncStarted < _injectOnStart.size(); ++syncStarted) {
        // The handle is copied because OnSyncStart may wake components that append to the queue,
        // and a reference into the vector would dangle once it reallocates.
        const Engine::Handle<InjectedMono> component = _injectOnStart[syncStarted];
        if (InjectedMono* c = component.Get()) {
            c->OnSyncStart();
        }
    }
    for (std::size_t i = 0; i < _injectOnStart.size(); ++i) {
        const Engine::Handle<InjectedMono> component = _injectOnStart[i];
        // Catches components queued during this second pass. With three queued at first, one that
        // wakes here lands at index 3, equal to syncStarted, and gets OnSyncStart just before its
        // OnSyncAfterStart.
        if (i >= syncStarted) {
            syncStarted = i + 1;
            if (InjectedMono* c = component.Get()) {
                c->OnSyncStart();
            }
        }
        if (InjectedMono* c = component.Get()) {
            c->OnSyncAfterStart();
        }
    }
    // Set only after both loops; set earlier, it would make components waking during a pass start
    // at once instead of joining the queue.
    _wasStart = true;
    _injectOnStart.clear();
}

}  // namespace Template::Scripts::DI

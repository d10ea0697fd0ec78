#pragma once
// Small components and a scene fixture shared by the injection tests.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/di/InjectedMono.h"
#include "framework/di/MonoDI.h"
#include "framework/di/SingleMono.h"
#include "framework/levels/SceneProgression.h"
#include "framework/signal/SignalBus.h"

namespace DiTest {

using Strings = std::vector<std::string>;
using Template::Scripts::DI::FieldList;
using Template::Scripts::DI::Get;
using Template::Scripts::DI::GetChild;
using Template::Scripts::DI::In;
using Template::Scripts::DI::InjectedMono;
using Template::Scripts::DI::MonoDI;
using Template::Scripts::DI::SingleMono;
using Template::Scripts::Levels::SceneProgression;
using Template::Scripts::Signal::SignalBus;

constexpr float kDt = 1.0f / 60.0f;

// A plain service component, told apart by its number.
struct Service : Engine::Behaviour {
    explicit Service(int number = 0) : id(number) {}
    int id;
};
struct DerivedService : Service {
    using Service::Service;
};

// A scene-wide singleton, told apart by its number.
struct Beacon : SingleMono {
    explicit Beacon(int number = 0) : id(number) {}
    int id;
};

// A built-in-like part, for Get and GetChild.
struct Part : Engine::Component {};
struct DerivedPart : Part {};

// Records its start calls and what its fields held when they came.
struct Consumer : InjectedMono {
    Consumer(Strings& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}

    Engine::Handle<Service> service;
    Engine::Handle<Beacon> beacon;
    Engine::Handle<Part> own;
    Engine::Handle<Part> below;
    bool failInSyncStart = false;

    [[nodiscard]] Engine::Handle<SignalBus> GetBus() const { return _signalBus; }
    [[nodiscard]] Engine::Handle<SceneProgression> GetProgression() const {
        return _sceneProgression;
    }

protected:
    void DeclareFields(FieldList& fields) override {
        InjectedMono::DeclareFields(fields);
        fields.Mark<In>(service);
        fields.Mark<In>(beacon);
        fields.Mark<Get>(own);
        fields.Mark<GetChild>(below);
    }
    void OnSyncStart() override {
        Note("sync");
        if (failInSyncStart) {
            throw std::runtime_error("set-up failed");
        }
    }
    void OnSyncAfterStart() override { Note("after"); }
    void Update() override {
        if (!_updated) {
            _updated = true;
            Note("update");
        }
    }

private:
    void Note(const char* call) {
        _journal->push_back(_label + "." + call + (_signalBus ? " bus" : "") +
                            (service ? " service" : ""));
    }
    Strings* _journal;
    std::string _label;
    bool _updated = false;
};

// An open scene with a system object that carries the container, a service and the progression.
struct DiScene : ::testing::Test {
    Engine::Runtime rt;
    Engine::LogCapture log;
    Strings journal;
    Engine::Scene& scene = rt.OpenEmptyScene();

    Engine::GameObject& MakeSystem() {
        Engine::GameObject& system = scene.CreateObject("System");
        system.AddComponent<MonoDI>();
        system.AddComponent<Service>(1);
        system.AddComponent<SceneProgression>();
        return system;
    }
    Consumer& MakeConsumer(const std::string& label, Engine::Transform* parent = nullptr) {
        return scene.CreateObject(label, parent).AddComponent<Consumer>(journal, label);
    }
};

}  // namespace DiTest

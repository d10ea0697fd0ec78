/*
 * Builds one component registry and one configuration registry on the first call of Get() and
 * returns the same pair on every later call. Tests pass both to a DataLoader, which can then read
 * the engine's components as well as Probe, Settings and OtherSettings. The constructor is
 * private, so Get() is the only way to a filled pair.
 */
#pragma once

#include "Probe.h"
#include "Settings.h"
#include "engine/EngineRegistration.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"

// The engine's components and the test types, registered once for every test of the area.
struct TestRegistries {
    Engine::ComponentRegistry components;
    Engine::ConfigRegistry configs;

    static TestRegistries& Get() {
        // A local static is initialised once, on first use, even with several threads, and lives
        // until the program ends, so it outlasts the loaders that tests create locally.
        static TestRegistries registries;
        return registries;
    }

private:
    TestRegistries() {
        Engine::RegisterEngineComponents(components);
        // The names of `mode` stand in the order of its enumerators, so "Run" reads as Mode::Run.
        // `pokes` is not registered as a field: scene data changes it only through the action,
        // which buttons know as "Probe.Poke".
        components.Register<Probe>("Probe")
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("label", &Probe::label)
            .Field("flag", &Probe::flag)
            .Enum("mode", &Probe::mode, {"Idle", "Run"})
            .Field("target", &Probe::target)
            .Field("camera", &Probe::camera)
            .Field("waypoints", &Probe::waypoints)
            .Field("spawn", &Probe::spawn)
            .Field("settings", &Probe::settings)
            .Action("Poke", [](Probe& p) { ++p.pokes; });
        configs.Register<Settings>("Settings")
            .Field("speed", &Settings::speed)
            .Field("bullet", &Settings::bullet)
            .Field("fallback", &Settings::fallback);
        configs.Register<OtherSettings>("OtherSettings");
    }
};

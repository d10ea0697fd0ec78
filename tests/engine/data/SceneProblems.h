#pragma once

// The problems that loading a scene of a test's fixture folder finds, each as the level checker
// prints it: what the rule tests of every layer compare against.

#include <string>
#include <vector>

#include "engine/data/DataLoader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"

inline std::vector<std::string> SceneProblems(Engine::DataLoader& loader,
                                              const std::string& scene) {
    std::vector<std::string> lines;
    for (const auto& p : loader.LoadScene(scene).problems) {
        lines.push_back(p.ToString());
    }
    return lines;
}

// With registries that `registerTypes(components, configs)` fills once per test program: each
// caller's lambda is a type of its own, so each gets registries of its own.
template <class Register>
std::vector<std::string> SceneProblems(const std::string& folder, const std::string& scene,
                                       Register registerTypes) {
    struct Registries {
        Engine::ComponentRegistry components;
        Engine::ConfigRegistry configs;
        explicit Registries(Register& fill) { fill(components, configs); }
    };
    static Registries registries(registerTypes);
    Engine::DataLoader loader(folder, registries.components, registries.configs);
    return SceneProblems(loader, scene);
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Settings.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

// A component with a field of every kind, for the tests to read back.
struct Probe : Engine::Component {
    enum class Mode { Idle, Run };
    int count = 0;
    float speed = 0.0f;
    std::string label;
    bool flag = false;
    Mode mode = Mode::Idle;
    Engine::Handle<Engine::GameObject> target;
    Engine::Handle<Engine::Camera> camera;
    std::vector<Engine::Handle<Engine::GameObject>> waypoints;
    std::shared_ptr<const Engine::Template> spawn;
    std::shared_ptr<const Settings> settings;
    int pokes = 0;
};

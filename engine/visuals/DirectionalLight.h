#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

// The sun: light along its object's forward axis. The first active one in the scene is used.
class DirectionalLight : public Component {
public:
    glm::vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
};

}  // namespace Engine

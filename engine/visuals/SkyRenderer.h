#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/visuals/SkyGradient.h"

namespace Engine {

// The scene's environment: the sky behind everything and the distance fog that fades into it.
// The first active one in the scene is used; without one the renderer draws a default sky.
class SkyRenderer : public Component {
public:
    SkyGradient gradient;
    bool fog = true;
    // Fog colour; its alpha is how much of it a surface at fogEnd takes on.
    glm::vec4 fogColor{0.86f, 0.93f, 1.0f, 1.0f};
    float fogStart = 25.0f;  // world units from the camera
    float fogEnd = 90.0f;
    // Light that reaches every surface, from the sky above and the ground below.
    glm::vec3 ambientSky{0.55f, 0.6f, 0.7f};
    glm::vec3 ambientGround{0.35f, 0.32f, 0.3f};
};

}  // namespace Engine

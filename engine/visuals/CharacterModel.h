#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

// A little bot drawn from primitives, standing on its object's origin and facing its +Z. Its pose
// follows the "State" parameter of the Animator on the same object (see CharacterPose).
class CharacterModel : public Component {
public:
    glm::vec4 bodyColor{0.98f, 0.62f, 0.12f, 1.0f};
    glm::vec4 accentColor{0.2f, 0.45f, 0.95f, 1.0f};  // helmet, belt and boots
    glm::vec4 skinColor{1.0f, 0.84f, 0.7f, 1.0f};
    glm::vec4 toolColor{0.45f, 0.45f, 0.5f, 1.0f};  // hammer head and gun
    // Standing height in world units, before the object's scale.
    float height = 1.0f;
    bool enabled = true;
};

}  // namespace Engine

#pragma once
// A soft round shadow on the ground under an object: cheap, and enough to set a shape on the
// ground. It fades and spreads as the object rises above the ground.

#include "engine/core/Component.h"

namespace Engine {

class BlobShadow : public Component {
public:
    // World units on the ground, times the larger of the object's x and z scale.
    float radius = 0.6f;
    // Darkness straight under the object when it stands on the ground, 0..1.
    float strength = 0.45f;
    // Height above the ground at which the shadow has faded out.
    float fadeHeight = 4.0f;
    // Height of the ground it lies on.
    float groundHeight = 0.0f;
    bool enabled = true;
};

}  // namespace Engine

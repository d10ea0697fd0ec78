#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/decoders/Picture.h"
#include "engine/core/Component.h"

namespace Engine {

// A picture in the world, such as a bar above an object: centred on its object, sized in world
// units (times the object's scale), facing the camera or lying in the object's XY plane.
class SpriteRenderer : public Component {
public:
    // None draws a plain rectangle of the colour.
    std::shared_ptr<const Picture> picture;
    glm::vec4 color{1.0f};
    glm::vec2 size{1.0f, 1.0f};
    bool faceCamera = true;
    // Share of the width drawn, from the left edge: 1 draws it whole.
    float fillAmount = 1.0f;
    // Higher draws later, over sprites at the same place.
    int sortingOrder = 0;
    bool enabled = true;
};

}  // namespace Engine

#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/visuals/Material.h"

namespace Template::Effects::Shaders {

// Feeds a bending shader each frame: the centre object's local position, a direction and a power.
class RoundMesh : public Engine::Behaviour {
public:
    // The object whose local position is the centre.
    Engine::Handle<Engine::GameObject> Center;
    std::shared_ptr<Engine::Material> Material;
    float Power = 0.0f;
    glm::vec3 Direction{0.0f};

    void Update() override;
};

}  // namespace Template::Effects::Shaders

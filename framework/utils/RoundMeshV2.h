#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/visuals/Material.h"

namespace Template::Effects::Shaders {

// Feeds a bending shader each frame: the centre object's local position, a power and an offset.
class RoundMeshV2 : public Engine::Behaviour {
public:
    // The object whose local position is the centre.
    Engine::Handle<Engine::GameObject> Center;
    std::shared_ptr<Engine::Material> Material;
    float Power = 0.0f;
    float Offset = 0.0f;

    void Update() override;
};

}  // namespace Template::Effects::Shaders

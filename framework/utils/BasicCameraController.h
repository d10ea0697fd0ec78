#pragma once

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Template::Scripts::Utils {

// Drag to pan: while the pointer is held the object glides on the ground plane against the drag,
// at a constant speed.
class BasicCameraController : public Engine::Behaviour {
public:
    // World units per second.
    float Speed = 1.0f;

    void Start() override;
    void Update() override;

    // The pointer position in screen fractions.
    [[nodiscard]] glm::vec2 GetMousePos() const;

private:
    Engine::Transform* _tr = nullptr;
    glm::vec2 _previousPos{0.0f};
};

}  // namespace Template::Scripts::Utils

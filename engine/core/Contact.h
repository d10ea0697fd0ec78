#pragma once
// What a component learns when its object starts touching another one in the physics world.

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace Engine {

class Component;
class GameObject;

struct Contact {
    Handle<GameObject> other;    // the object touched
    Handle<Component> collider;  // the other object's collider
    glm::vec3 point{0.0f};       // a point of contact in world space
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

}  // namespace Engine

#pragma once

#include "engine/core/Behaviour.h"

namespace Project::Scripts::Utils {

// An editing aid: turns the wall pieces of a hierarchy back into plain objects.
class ReparableUtils : public Engine::Behaviour {
public:
    // Removes the physics body, the collider and then the piece component of every active piece
    // on this object and below it.
    void SetComponents();
};

}  // namespace Project::Scripts::Utils

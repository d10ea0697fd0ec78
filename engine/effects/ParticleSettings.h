#pragma once

#include <glm/glm.hpp>

#include "engine/effects/EmitterShape.h"

namespace Engine {

// How a particle effect emits and what its particles start with.
struct ParticleSettings {
    float duration = 5.0f;  // seconds of one round of emission
    bool looping = true;    // start the next round when one ends, else stop emitting
    bool playOnAwake = true;
    float emissionRate = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // particles at once at the start of every round
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // units per second
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // multiple of the world's gravity, 9.81 units/s² downwards
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1.0f;
    float coneAngle = 25.0f;  // degrees between the cone's axis and its side
    int maxParticles = 1000;  // emission beyond this many live particles is dropped
    // Particles that come down to the ground rest on it (bouncing a little) instead of sinking
    // through it, where the ground would cut them off.
    bool collideGround = false;
    float groundHeight = 0.0f;  // world y of the ground
};

}  // namespace Engine

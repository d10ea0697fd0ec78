#pragma once

namespace Engine {

// Where particles start and which way they fly. Sphere: anywhere inside the radius, outwards.
// Cone: from a disc of the radius facing the object's forward axis, spreading by the cone's angle.
enum class EmitterShape { Sphere, Cone };

}  // namespace Engine

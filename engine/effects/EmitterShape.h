#pragma once

namespace Engine {

// Where particles start and which way they fly. Sphere: anywhere inside the radius, outwards.
// Cone: from a disc of the radius facing the object's forward axis, spreading by the cone's angle.
// Ring: evenly round the circle of the radius about the forward axis, outwards, with no random
// draw, so that the same burst looks the same every time (and a ring of radius 0 and speed 0 is a
// point).
enum class EmitterShape { Sphere, Cone, Ring };

}  // namespace Engine

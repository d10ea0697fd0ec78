#pragma once

#include <cstdint>
#include <functional>

#include "engine/gles/GlObject.h"

namespace Engine {

// A square texture of one colour whose coverage falls from the centre to the rim: `falloff` maps
// the distance from the centre (0 there, 1 at the rim and beyond) to coverage from 0 to 1.
// Particles and blob shadows are drawn with such textures.
[[nodiscard]] GlTexture MakeRadialTexture(int size, std::uint8_t grey,
                                          const std::function<float(float)>& falloff);

}  // namespace Engine

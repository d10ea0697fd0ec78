#pragma once

#include "engine/registry/ConfigAsset.h"
#include "framework/utils/Gradient.h"

namespace GradientSkybox {

// A configuration asset holding one colour gradient, for a skybox or anything else to read.
struct GradientObject : Engine::ConfigAsset {
    Gradient gradient;
};

}  // namespace GradientSkybox

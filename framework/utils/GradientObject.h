#pragma once

#include "framework/utils/Gradient.h"

namespace GradientSkybox {

// A configuration asset holding one colour gradient, for a skybox or anything else to read.
struct GradientObject {
    Gradient gradient;
};

}  // namespace GradientSkybox

/*
 * Makes an opaque random colour by picking a direction in space, stretching it and limiting each
 * component through FloatExtensionMethods::Clamp.
 */
#include "extensions/ColorExtensionMethods.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "extensions/FloatExtensionMethods.h"

namespace MUtils::ExtensionMethods {

using MCorvelUtils::ExtensionMethods::FloatExtensionMethods;

glm::vec4 ColorExtensionMethods::MakeRandomColor(glm::vec4 /*color*/, float minClamp) noexcept {
    // Uniform on the sphere: a uniform height and a uniform turn about the vertical.
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    const float turn = Engine::Random::Range(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    // The factor 3 drives many components to the limits: 0.2 becomes 0.6, 0.5 becomes 1.5 and is
    // cut to 1, and with the default minClamp negatives end at 0.
    const glm::vec3 point = glm::vec3(ring * std::cos(turn), ring * std::sin(turn), z) * 3.0f;
    return {FloatExtensionMethods::Clamp(point.x, minClamp, 1.0f),
            FloatExtensionMethods::Clamp(point.y, minClamp, 1.0f),
            FloatExtensionMethods::Clamp(point.z, minClamp, 1.0f), 1.0f};
}

}  // namespace MUtils::ExtensionMethods

/*
 * Writes a material's alpha in place, with a floor of zero and no ceiling.
 */
#include "extensions/MaterialExtensionMethods.h"

#include "engine/visuals/Material.h"

namespace MCorvelUtils::ExtensionMethods {

void MaterialExtensionMethods::SetAlpha(Engine::Material& material, float alpha) noexcept {
    // NaN fails the comparison, so it takes the zero branch; 1.5 stays 1.5.
    material.color.a = alpha > 0.0f ? alpha : 0.0f;
}

}  // namespace MCorvelUtils::ExtensionMethods

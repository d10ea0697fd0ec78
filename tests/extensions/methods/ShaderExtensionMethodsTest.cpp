/*
 * Checks that a change of render mode writes a complete set of material floats, with the keywords
 * stored as 0 or 1 beside the blend settings. A table drives the known modes, and a value outside
 * it must leave the material untouched.
 */
#include "extensions/ShaderExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/graphics/Material.h"

using MCorvelUtils::ExtensionMethods::ShaderExtensionMethods;
using BlendMode = ShaderExtensionMethods::BlendMode;

TEST(ShaderExtensionMethods, ChangeRenderModeSetsBlendingDepthWritesAndKeywords) {
    const struct {
        BlendMode mode;
        float values[7];  // _Mode, _SrcBlend, _DstBlend, _ZWrite, then the three keywords
    } cases[] = {
        {BlendMode::Opaque, {0, 1, 0, 1, 0, 0, 0}},
        {BlendMode::Cutout, {1, 1, 0, 1, 1, 0, 0}},
        {BlendMode::Fade, {2, 5, 10, 0, 0, 1, 0}},
        {BlendMode::Transparent, {3, 1, 10, 0, 0, 0, 1}},
    };
    const char* names[7] = {"_Mode",         "_SrcBlend",      "_DstBlend",           "_ZWrite",
                            "_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};
    for (const auto& c : cases) {
        // A new material for each row keeps one mode's values from hiding a gap in the next.
        Engine::Material material;
        // From a different mode first, so that every value has to change.
        ShaderExtensionMethods::ChangeRenderMode(
            material, c.mode == BlendMode::Fade ? BlendMode::Cutout : BlendMode::Fade);
        // Going from Fade to Opaque, for example, has to take _ALPHABLEND_ON from 1 back to 0, so
        // a keyword left over from the earlier mode is noticed.
        ShaderExtensionMethods::ChangeRenderMode(material, c.mode);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(material.GetFloat(names[i]), c.values[i])
                << names[i] << " for mode " << static_cast<int>(c.mode);
        }
    }
}

TEST(ShaderExtensionMethods, ChangeRenderModeIgnoresAnUnknownMode) {
    Engine::Material material;
    ShaderExtensionMethods::ChangeRenderMode(material, static_cast<BlendMode>(4));
    // Not even _Mode may be written, so the map of floats stays empty.
    EXPECT_TRUE(material.GetFloats().empty());
}

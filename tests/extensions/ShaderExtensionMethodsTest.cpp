/*
 * Checks what switching a material's render mode writes: a float, integers, keywords and the
 * render queue. Each mode has a full set of these values, so a switch has to overwrite what the
 * previous mode left. It must also keep keywords that belong to other features, and do nothing at
 * all for a value outside the known modes.
 */
#include "extensions/ShaderExtensionMethods.h"

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/visuals/Material.h"

using MCorvelUtils::ExtensionMethods::ShaderExtensionMethods;
using BlendMode = ShaderExtensionMethods::BlendMode;

TEST(ShaderExtensionMethods, ChangeRenderModeSetsBlendingDepthWritesKeywordsAndTheRenderQueue) {
    // Opaque and Cutout share blend factors and depth writes and differ in keyword and queue. Fade
    // and Transparent share the queue and differ in source factor and keyword. At most one of the
    // three keywords is on in a mode.
    const struct {
        BlendMode mode;
        float modeValue;
        int srcBlend;
        int dstBlend;
        int zWrite;
        bool alphaTest;
        bool alphaBlend;
        bool alphaPremultiply;
        int renderQueue;
    } cases[] = {
        {BlendMode::Opaque, 0.0f, 1, 0, 1, false, false, false, -1},
        {BlendMode::Cutout, 1.0f, 1, 0, 1, true, false, false, 2450},
        {BlendMode::Fade, 2.0f, 5, 10, 0, false, true, false, 3000},
        {BlendMode::Transparent, 3.0f, 1, 10, 0, false, false, true, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Engine::Material material;
        // From a different mode first, so that every value has to change.
        ShaderExtensionMethods::ChangeRenderMode(
            material, c.mode == BlendMode::Cutout ? BlendMode::Fade : BlendMode::Cutout);
        ShaderExtensionMethods::ChangeRenderMode(material, c.mode);
        EXPECT_EQ(material.GetFloat("_Mode"), c.modeValue);
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.srcBlend);
        EXPECT_EQ(material.GetInt("_DstBlend"), c.dstBlend);
        EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.alphaPremultiply);
        EXPECT_EQ(material.renderQueue, c.renderQueue);
        // The mode is the one float; blend factors and depth writes are integers.
        EXPECT_EQ(material.GetFloats().size(), 1u);
    }
}

TEST(ShaderExtensionMethods, ChangeRenderModeLeavesOtherKeywordsAlone) {
    Engine::Material material;
    material.EnableKeyword("_EMISSION");
    ShaderExtensionMethods::ChangeRenderMode(material, BlendMode::Fade);
    // Fade turns _ALPHABLEND_ON on and Opaque has to turn it off again, which leaves just the
    // keyword enabled by hand.
    ShaderExtensionMethods::ChangeRenderMode(material, BlendMode::Opaque);
    EXPECT_EQ(material.GetKeywords(), (std::set<std::string, std::less<>>{"_EMISSION"}));
}

TEST(ShaderExtensionMethods, ChangeRenderModeIgnoresAnUnknownMode) {
    Engine::Material material;
    ShaderExtensionMethods::ChangeRenderMode(material, BlendMode::Fade);
    // Held by value, so the next call cannot alter it along with the material.
    const Engine::Material before = material;
    ShaderExtensionMethods::ChangeRenderMode(material, static_cast<BlendMode>(4));
    EXPECT_EQ(material.GetFloats(), before.GetFloats());
    EXPECT_EQ(material.GetInts(), before.GetInts());
    EXPECT_EQ(material.GetKeywords(), before.GetKeywords());
    // This is Fade's queue, which shows that the state compared above was not merely that of a new
    // material.
    EXPECT_EQ(material.renderQueue, 3000);
}

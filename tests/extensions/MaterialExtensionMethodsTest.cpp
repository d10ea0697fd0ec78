/*
 * Checks that a material's alpha is held at zero from below but has no upper limit, while red,
 * green and blue stay.
 */
#include "extensions/MaterialExtensionMethods.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/visuals/Material.h"

using MCorvelUtils::ExtensionMethods::MaterialExtensionMethods;

TEST(MaterialExtensionMethods, SetAlphaKeepsTheColourAndStopsAtZero) {
    // NaN must give 0: std::max(0.0f, alpha) does that, but with its arguments swapped it returns
    // NaN.
    const struct {
        float alpha;
        float expected;
    } cases[] = {
        {-0.5f, 0.0f}, {0.3f, 0.3f}, {2.0f, 2.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        Engine::Material material;
        material.color = {0.1f, 0.2f, 0.3f, 1.0f};
        MaterialExtensionMethods::SetAlpha(material, c.alpha);
        EXPECT_EQ(material.color, glm::vec4(0.1f, 0.2f, 0.3f, c.expected)) << c.alpha;
    }
}

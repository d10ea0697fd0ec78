/*
 * Evaluates colour gradients at chosen times and compares all four channels with values worked out
 * by hand. Colour keys and alpha keys are separate lists with their own times, so one sample can
 * fall between two colour keys and at another fraction between two alpha keys.
 */
#include "framework/utils/GradientObject.h"

#include <gtest/gtest.h>

using GradientSkybox::Gradient;
using GradientSkybox::GradientObject;

namespace {
void ExpectColor(glm::vec4 actual, glm::vec4 expected, float at) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i << " at " << at;
    }
}
}  // namespace

TEST(GradientObject, ANewAssetIsWhiteAndOpaqueThroughout) {
    const GradientObject asset;
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) {
        ExpectColor(asset.gradient.Evaluate(t), glm::vec4(1.0f), t);
    }
}

TEST(GradientObject, BlendsBetweenKeysAndHoldsBeyondTheEnds) {
    Gradient g;
    // Given out of order: the gradient sorts its keys by time.
    g.SetKeys({{{0, 0, 1}, 0.75f}, {{1, 0, 0}, 0.25f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    // At 0.375 the time is a quarter of the way from 0.25 to 0.75, giving red 0.75 and blue 0.25,
    // while alpha runs from 0 to 1 and is 0.375.
    const struct {
        float at;
        glm::vec4 expected;
    } cases[] = {
        {0.0f, {1, 0, 0, 0}},          {0.25f, {1, 0, 0, 0.25f}},
        {0.5f, {0.5f, 0, 0.5f, 0.5f}}, {0.75f, {0, 0, 1, 0.75f}},
        {1.0f, {0, 0, 1, 1}},          {1.5f, {0, 0, 1, 1}},
        {-0.5f, {1, 0, 0, 0}},         {0.375f, {0.75f, 0, 0.25f, 0.375f}},
    };
    for (const auto& c : cases) {
        ExpectColor(g.Evaluate(c.at), c.expected, c.at);
    }
}

TEST(GradientObject, FixedModeTakesTheNextKeysValue) {
    Gradient g;
    g.mode = Gradient::Mode::Fixed;
    // With no alpha keys the result is opaque. A time exactly on a key, such as 0.25, still takes
    // that key's colour, and times past the last key keep the last colour.
    g.SetKeys({{{1, 0, 0}, 0.25f}, {{0, 1, 0}, 0.75f}}, {});
    ExpectColor(g.Evaluate(0.1f), {1, 0, 0, 1}, 0.1f);
    ExpectColor(g.Evaluate(0.25f), {1, 0, 0, 1}, 0.25f);
    ExpectColor(g.Evaluate(0.3f), {0, 1, 0, 1}, 0.3f);
    ExpectColor(g.Evaluate(0.9f), {0, 1, 0, 1}, 0.9f);
}

/*
 * Checks a particle effect by stepping a scene in fixed frames and then reading the particles it
 * holds. A test fills in settings, has the fixture attach an effect to a new object, lets time
 * pass and compares counts, positions and velocities with values worked out by hand. Effects made
 * in one test share a scene, so loops over several cases switch an object off before making the
 * next. The test of repeatability builds its own runtime for each of two seeded runs.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleEffect.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One effect on an object of a fresh scene, stepped at 60 frames a second.
class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffect& Make(const ParticleSettings& settings = {}) {
        return scene.CreateObject("Sparks").AddComponent<ParticleEffect>(settings);
    }
    void Seconds(float seconds) { runtime.RunSeconds(seconds, kFrame); }

    Runtime runtime;
    // Must stay below `runtime`: members are initialised in the order of their declaration, and
    // this one calls into it.
    Scene& scene = runtime.OpenEmptyScene();
};

ParticleSettings LongLived() {
    ParticleSettings s;
    // The tests that use these settings run for about two seconds at most, so no particle dies of
    // age and the count equals the number emitted.
    s.startLifetime = 100.0f;
    return s;
}

}  // namespace

TEST_F(ParticleEffectTest, AFreshEffectPlaysByItselfAndEmitsAtItsRate) {
    ParticleEffect& effect = Make();
    EXPECT_TRUE(effect.IsPlaying());

    Seconds(1.0f);
    EXPECT_EQ(effect.GetParticles().size(), 10u);  // the default rate is 10 a second
}

TEST_F(ParticleEffectTest, WithoutPlayOnAwakeItWaitsForPlay) {
    ParticleSettings settings;
    settings.playOnAwake = false;
    ParticleEffect& effect = Make(settings);

    Seconds(1.0f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.GetParticles().empty());

    effect.Play();
    // Ten and not twenty: the second spent waiting leaves no particles due.
    Seconds(1.0f);
    EXPECT_EQ(effect.GetParticles().size(), 10u);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndTheParticlesDieOutAfterTheirLifetime) {
    ParticleSettings settings;
    settings.startLifetime = 0.5f;
    settings.emissionRate = 40.0f;
    ParticleEffect& effect = Make(settings);
    Seconds(1.0f);
    ASSERT_FALSE(effect.GetParticles().empty());

    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    std::size_t last = effect.GetParticles().size();
    // A lifetime of 0.5 seconds is 30 frames. After 29 of them the particles born just before the
    // stop remain; the two frames that follow pass the 30th with one to spare for rounding.
    for (int frame = 0; frame < 29; ++frame) {
        runtime.Step(kFrame);
        // At 40 particles a second fewer than one is born per frame, so a frame may pass without a
        // death. The count may stay level but not rise.
        EXPECT_LE(effect.GetParticles().size(), last);
        last = effect.GetParticles().size();
    }
    EXPECT_FALSE(effect.GetParticles().empty());  // the newest still have a frame to live

    Seconds(2.0f * kFrame);
    EXPECT_TRUE(effect.GetParticles().empty());
    EXPECT_FALSE(effect.IsEffectAlive());
}

// With a rate of 0 the burst is the sole source. The first frame opens the first round with 7
// particles, and one more second crosses the end of the 1-second round, which brings the next 7.
TEST_F(ParticleEffectTest, ABurstComesAtTheStartOfEveryRound) {
    ParticleSettings settings = LongLived();
    settings.emissionRate = 0.0f;
    settings.burstCount = 7;
    settings.duration = 1.0f;
    ParticleEffect& effect = Make(settings);

    runtime.Step(kFrame);
    EXPECT_EQ(effect.GetParticles().size(), 7u);
    Seconds(1.0f);
    EXPECT_EQ(effect.GetParticles().size(), 14u);
}

TEST_F(ParticleEffectTest, AnEffectThatDoesNotLoopStopsEmittingAfterOneRound) {
    ParticleSettings settings = LongLived();
    settings.looping = false;
    settings.duration = 0.5f;
    settings.emissionRate = 20.0f;
    ParticleEffect& effect = Make(settings);

    // Half a second at 20 a second gives 10, and the remaining 1.5 seconds add none. The effect no
    // longer plays but counts as alive while it holds particles.
    Seconds(2.0f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsEffectAlive());
    EXPECT_EQ(effect.GetParticles().size(), 10u);
}

TEST_F(ParticleEffectTest, ParticlesCarryTheirStartValuesAndFallWithGravity) {
    ParticleSettings settings;
    settings.radius = 0.0f;
    settings.coneAngle = 0.0f;  // straight along the object's forward axis
    settings.startSpeed = 4.0f;
    settings.startSize = 0.3f;
    settings.startColor = {1.0f, 0.5f, 0.0f, 0.8f};
    settings.gravityModifier = 1.0f;
    ParticleEffect& effect = Make(settings);
    effect.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});

    Seconds(0.5f);
    ASSERT_FALSE(effect.GetParticles().empty());
    // Particles are born at different times, so each is checked against its own age: at age 0.1
    // the velocity's y is -0.981 and the position's z is 3.4.
    for (const Particle& p : effect.GetParticles()) {
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        EXPECT_EQ(p.color, settings.startColor);
        EXPECT_FLOAT_EQ(p.velocity.z, 4.0f);
        EXPECT_NEAR(p.velocity.y, -9.81f * p.age, 1e-4f);
        EXPECT_NEAR(p.position.z, 3.0f + 4.0f * p.age, 1e-4f);
        EXPECT_LE(p.position.y, 2.0f);
    }
    // A newborn particle may still be at height 2, so the fall itself is shown by the oldest.
    const Particle& oldest = effect.GetParticles().front();
    EXPECT_LT(oldest.position.y, 2.0f);
}

TEST_F(ParticleEffectTest, ASphereSendsParticlesOutwardsFromInsideItsRadius) {
    ParticleSettings settings = LongLived();
    settings.shape = EmitterShape::Sphere;
    settings.radius = 2.0f;
    settings.startSpeed = 3.0f;
    settings.burstCount = 200;
    ParticleEffect& effect = Make(settings);

    // One frame at the default 10 a second makes a sixth of a particle due, so the 200 come from
    // the burst alone.
    runtime.Step(kFrame);
    ASSERT_EQ(effect.GetParticles().size(), 200u);
    for (const Particle& p : effect.GetParticles()) {
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
        EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
        // The product is negative when a particle heads back towards the centre; the margin allows
        // for rounding.
        EXPECT_GE(glm::dot(p.position, p.velocity), -1e-4f);
    }
}

TEST_F(ParticleEffectTest, NeverHoldsMoreThanItsMaximum) {
    ParticleSettings settings = LongLived();
    settings.emissionRate = 1000.0f;
    settings.maxParticles = 50;
    ParticleEffect& effect = Make(settings);

    Seconds(1.0f);
    EXPECT_EQ(effect.GetParticles().size(), 50u);
}

TEST_F(ParticleEffectTest, RatesAndCountsBeyondAnyMeasureFillItOnlyToItsBound) {
    struct Case {
        const char* what;
        float emissionRate;
        int burstCount;
        int maxParticles;
        std::size_t held;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // An endless rate fills the effect to its maximum, while a rate that is not a number emits
    // nothing. In the last two cases the maximum asked for is itself cut to kMaxParticles.
    const Case cases[] = {
        {"a rate of 1e30 a second", 1e30f, 0, 50, 50},
        {"the largest float as a rate", std::numeric_limits<float>::max(), 0, 50, 50},
        {"an endless rate", inf, 0, 50, 50},
        {"a rate that is not a number", std::numeric_limits<float>::quiet_NaN(), 0, 50, 0},
        {"a maximum of two thousand million", 1e30f, 0, 2'000'000'000,
         ParticleEffect::kMaxParticles},
        {"a burst of two thousand million", 0.0f, 2'000'000'000, 2'000'000'000,
         ParticleEffect::kMaxParticles},
    };
    for (const Case& c : cases) {
        ParticleSettings settings = LongLived();
        settings.emissionRate = c.emissionRate;
        settings.burstCount = c.burstCount;
        settings.maxParticles = c.maxParticles;
        ParticleEffect& effect = Make(settings);
        Seconds(1.5f);  // time enough to emit the bound at the highest rate
        EXPECT_EQ(effect.GetParticles().size(), c.held) << c.what;
        EXPECT_TRUE(effect.IsPlaying()) << c.what;
        effect.GetGameObject().SetActive(false);
    }
}

TEST(ParticleEffect, RepeatsExactlyForTheSameSeed) {
    auto run = [] {
        Random::InitState(1234);
        Runtime runtime;
        ParticleSettings settings;
        settings.shape = EmitterShape::Sphere;
        settings.burstCount = 5;
        auto& effect =
            runtime.OpenEmptyScene().CreateObject("Sparks").AddComponent<ParticleEffect>(settings);
        runtime.RunFrames(45, kFrame);
        // Copied out because the effect goes away with the runtime when the lambda returns.
        std::vector<glm::vec3> positions;
        for (const Particle& p : effect.GetParticles()) {
            positions.push_back(p.position);
        }
        return positions;
    };
    const std::vector<glm::vec3> first = run();
    // Two empty results would be equal too, so the run must have produced particles.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleEffectTest, ARingSpreadsItsBurstEvenlyRoundTheForwardAxisWithoutRandomDraws) {
    ParticleSettings settings = LongLived();
    settings.shape = EmitterShape::Ring;
    settings.radius = 1.0f;
    settings.startSpeed = 2.0f;
    settings.burstCount = 8;
    settings.emissionRate = 0.0f;
    ParticleEffect& effect = Make(settings);

    // Notes the value that follows seed 77, then seeds again: had the frame drawn a random number,
    // the next draw would differ.
    Random::InitState(77);
    const float expected = Random::Value();
    Random::InitState(77);
    runtime.Step(kFrame);
    // The game's random sequence is untouched, so a ring changes nothing a seeded run does.
    EXPECT_EQ(Random::Value(), expected);
    ASSERT_EQ(effect.GetParticles().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const Particle& p = effect.GetParticles()[i];
        // Eight particles over 360 degrees are 45 apart; the one at index 2 stands at 90 degrees
        // and moves with (0, 2, 0).
        const float angle = glm::radians(45.0f * static_cast<float>(i));
        EXPECT_NEAR(p.velocity.x, 2.0f * std::cos(angle), 1e-4f);
        EXPECT_NEAR(p.velocity.y, 2.0f * std::sin(angle), 1e-4f);
        EXPECT_NEAR(p.velocity.z, 0.0f, 1e-4f);
        // Taking back the way travelled since birth gives the starting point, which lies on the
        // ring of radius 1.
        EXPECT_NEAR(glm::length(p.position - p.velocity * p.age), 1.0f, 1e-4f);
    }
}

TEST_F(ParticleEffectTest, ParticlesMeetingTheGroundRestOnItInsteadOfSinkingThrough) {
    struct Case {
        const char* what;
        bool collide;
        bool aboveGround;
    };
    // From height 1, a free fall of 2 seconds ends near 1 - 0.5 x 9.81 x 4 = -18.6, far below the
    // ground. A particle of size 0.4 resting on ground at 0.5 has its centre at 0.7.
    for (const Case c : {Case{"colliding with the ground", true, true},
                         Case{"without the ground", false, false}}) {
        ParticleSettings settings = LongLived();
        settings.radius = 0.0f;
        settings.coneAngle = 0.0f;
        settings.startSpeed = 0.0f;
        settings.startSize = 0.4f;
        settings.burstCount = 3;
        settings.emissionRate = 0.0f;
        settings.gravityModifier = 1.0f;
        settings.collideGround = c.collide;
        settings.groundHeight = 0.5f;
        ParticleEffect& effect = Make(settings);
        effect.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});

        Seconds(2.0f);
        ASSERT_EQ(effect.GetParticles().size(), 3u) << c.what;
        for (const Particle& p : effect.GetParticles()) {
            // Resting, the whole particle stays above the ground: its centre half its size up.
            EXPECT_EQ(p.position.y >= 0.5f + 0.2f - 1e-4f, c.aboveGround) << c.what;
            // A free fall would have reached a speed of about 19.6 by now.
            if (c.collide) {
                EXPECT_LT(std::abs(p.velocity.y), 1.0f) << c.what;
            }
        }
        effect.GetGameObject().SetActive(false);
    }
}

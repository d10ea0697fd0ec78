/*
 * Describes ParticleEffect to the component registry as one chain of calls: data names paired with
 * setters, then three actions that call the effect's own methods. Each setter comes from one
 * helper and writes into the effect's ParticleSettings. A Require stands directly after the
 * property it bounds, so the two must move together.
 */
#include "engine/effects/EffectsRegistration.h"

#include "engine/effects/ParticleEffect.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/FieldRange.h"

namespace Engine {
namespace {

// EmittedRate holds the rate to this same bound again while emitting.
constexpr FieldRange kRate{0.0, ParticleEffect::kMaxEmissionRate};
// Shared by burstCount and maxParticles. Emit also cuts a burst to the room left: with
// maxParticles 100 and 80 alive, a burst of 50 adds 20.
constexpr FieldRange kCount{0.0, ParticleEffect::kMaxParticles};
// Zero is allowed: a ring of radius 0 starts its particles at one point.
constexpr FieldRange kSize{0.0, 10000.0};

// A field of the effect's settings, which live behind GetSettings() rather than in members.
template <class V>
auto Setting(V ParticleSettings::*member) {
    // The member pointer is captured by value, so the setter outlives this call. Emit copies size
    // and colour into each particle, so a new value leaves live ones unchanged.
    return [member](ParticleEffect& e, V v) { e.GetSettings().*member = v; };
}

}  // namespace

void RegisterEffectsComponents(ComponentRegistry& registry) {
    // coneAngle carries no range here; SampleCone clamps it to 0 to 89 degrees. The shape names
    // follow the order of EmitterShape's values.
    registry.Register<ParticleEffect>("ParticleEffect")
        .Property<float>("duration", Setting(&ParticleSettings::duration))
        .Property<bool>("looping", Setting(&ParticleSettings::looping))
        .Property<bool>("playOnAwake", Setting(&ParticleSettings::playOnAwake))
        .Property<float>("emissionRate", Setting(&ParticleSettings::emissionRate))
        .Require<float>(kRate, kRate.GetRule())
        .Property<int>("burstCount", Setting(&ParticleSettings::burstCount))
        .Require<int>(kCount, kCount.GetRule())
        .Property<float>("startLifetime", Setting(&ParticleSettings::startLifetime))
        .Property<float>("startSpeed", Setting(&ParticleSettings::startSpeed))
        .Property<float>("startSize", Setting(&ParticleSettings::startSize))
        .Require<float>(kSize, kSize.GetRule())
        .ColourProperty("startColor", Setting(&ParticleSettings::startColor))
        .Property<float>("gravityModifier", Setting(&ParticleSettings::gravityModifier))
        .EnumProperty<EmitterShape>("shape", {"Sphere", "Cone", "Ring"},
                                    Setting(&ParticleSettings::shape))
        .Property<float>("radius", Setting(&ParticleSettings::radius))
        .Require<float>(kSize, kSize.GetRule())
        .Property<float>("coneAngle", Setting(&ParticleSettings::coneAngle))
        .Property<int>("maxParticles", Setting(&ParticleSettings::maxParticles))
        .Require<int>(kCount, kCount.GetRule())
        .Property<bool>("collideGround", Setting(&ParticleSettings::collideGround))
        .Property<float>("groundHeight", Setting(&ParticleSettings::groundHeight))
        .Action("Play", [](ParticleEffect& e) { e.Play(); })
        .Action("Stop", [](ParticleEffect& e) { e.Stop(); })
        .Action("Clear", [](ParticleEffect& e) { e.Clear(); });
}

}  // namespace Engine

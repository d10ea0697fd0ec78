#include "engine/effects/EffectsRegistration.h"

#include "engine/effects/ParticleEffect.h"
#include "engine/registry/ComponentRegistry.h"

namespace Engine {
namespace {

// A field of the effect's settings, which live behind GetSettings() rather than in members.
template <class V>
auto Setting(V ParticleSettings::*member) {
    return [member](ParticleEffect& e, V v) { e.GetSettings().*member = v; };
}

}  // namespace

void RegisterEffectsComponents(ComponentRegistry& registry) {
    registry.Register<ParticleEffect>("ParticleEffect")
        .Property<float>("duration", Setting(&ParticleSettings::duration))
        .Property<bool>("looping", Setting(&ParticleSettings::looping))
        .Property<bool>("playOnAwake", Setting(&ParticleSettings::playOnAwake))
        .Property<float>("emissionRate", Setting(&ParticleSettings::emissionRate))
        .Property<int>("burstCount", Setting(&ParticleSettings::burstCount))
        .Property<float>("startLifetime", Setting(&ParticleSettings::startLifetime))
        .Property<float>("startSpeed", Setting(&ParticleSettings::startSpeed))
        .Property<float>("startSize", Setting(&ParticleSettings::startSize))
        .ColourProperty("startColor", Setting(&ParticleSettings::startColor))
        .Property<float>("gravityModifier", Setting(&ParticleSettings::gravityModifier))
        .EnumProperty<EmitterShape>("shape", {"Sphere", "Cone"}, Setting(&ParticleSettings::shape))
        .Property<float>("radius", Setting(&ParticleSettings::radius))
        .Property<float>("coneAngle", Setting(&ParticleSettings::coneAngle))
        .Property<int>("maxParticles", Setting(&ParticleSettings::maxParticles))
        .Action("Play", [](ParticleEffect& e) { e.Play(); })
        .Action("Stop", [](ParticleEffect& e) { e.Stop(); })
        .Action("Clear", [](ParticleEffect& e) { e.Clear(); });
}

}  // namespace Engine

#include "game/sound/SoundRegistration.h"

#include "engine/registry/ComponentRegistry.h"
#include "game/sound/HammerSound.h"
#include "game/sound/SoundFeedback.h"
#include "game/sound/TapSound.h"

namespace Project::Scripts::Sound {

void RegisterSoundComponents(Engine::ComponentRegistry& registry) {
    registry.Register<SoundFeedback>("SoundFeedback")
        .Field("loop", &SoundFeedback::loop)
        .Field("loopVolume", &SoundFeedback::loopVolume);
    registry.Register<HammerSound>("HammerSound")
        .Field("interval", &HammerSound::interval)
        .Field("volume", &HammerSound::volume);
    registry.Register<TapSound>("TapSound").Action("Play", [](TapSound& t) { t.Play(); });
}

}  // namespace Project::Scripts::Sound

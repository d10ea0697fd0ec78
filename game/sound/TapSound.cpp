#include "game/sound/TapSound.h"

#include "framework/utils/SoundHandler.h"
#include "game/sound/GameSounds.h"

namespace Project::Scripts::Sound {

void TapSound::Play() {
    SoundHandler::Play(GetServices(), GameSounds::Tap, 0.7f);
}

}  // namespace Project::Scripts::Sound

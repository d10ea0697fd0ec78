#include "game/sound/HammerSound.h"

#include <algorithm>

#include "engine/core/RuntimeServices.h"
#include "engine/core/Time.h"
#include "framework/utils/SoundHandler.h"
#include "game/sound/GameSounds.h"

namespace Project::Scripts::Sound {
namespace {
// An interval shorter than this would be a buzz, not blows.
constexpr float kShortestInterval = 0.1f;
}  // namespace

void HammerSound::OnEnable() {
    _untilNext = 0.0f;
}

void HammerSound::Update() {
    _untilNext -= GetServices().GetClock().GetDeltaTime();
    if (_untilNext > 0.0f) {
        return;
    }
    _untilNext += std::max(interval, kShortestInterval);
    _untilNext = std::max(_untilNext, 0.0f);
    SoundHandler::Play(GetServices(), GameSounds::Hammer, volume);
}

}  // namespace Project::Scripts::Sound

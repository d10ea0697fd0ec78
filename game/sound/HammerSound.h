#pragma once

#include "engine/core/Behaviour.h"

namespace Project::Scripts::Sound {

// On a bot's hammer: a blow at once and then every `interval` seconds while the hammer is out,
// which is while the bot builds.
class HammerSound : public Engine::Behaviour {
public:
    float interval = 0.45f;
    float volume = 0.5f;

    void OnEnable() override;
    void Update() override;

private:
    float _untilNext = 0.0f;
};

}  // namespace Project::Scripts::Sound

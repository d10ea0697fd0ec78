#pragma once

#include <string_view>

namespace Engine {
class RuntimeServices;
}

// The single entry for sound; plays nothing while the settings' sound switch is off.
class SoundHandler {
public:
    SoundHandler() = delete;

    // One sound by name on the run's player, when sound is on.
    static void Play(Engine::RuntimeServices& services, std::string_view name, float volume = 1.0f,
                     float pitch = 1.0f);
    // The background loop, in place of any other, when sound is on.
    static void StartLoop(Engine::RuntimeServices& services, std::string_view name, float volume);
    static void StopLoop(Engine::RuntimeServices& services);
    // Silences whatever plays (the switch was turned off).
    static void StopAll(Engine::RuntimeServices& services);
};

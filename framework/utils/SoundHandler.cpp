/*
 * Starts sounds only while the stored sound switch is on, and passes stop requests on without
 * asking it. The switch is read at each start, so a change counts from the next call.
 */
#include "framework/utils/SoundHandler.h"

#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/RuntimeServices.h"
#include "framework/utils/SettingsHandler.h"

using Template::Scripts::Utils::SettingsTemplate::SettingsHandler;

void SoundHandler::Play(Engine::RuntimeServices& services, std::string_view name, float volume,
                        float pitch) {
    if (SettingsHandler::IsSound(services)) {
        services.Get<Engine::SoundPlayer>().Play(
            {.name = std::string(name), .volume = volume, .pitch = pitch, .loop = false});
    }
}

void SoundHandler::StartLoop(Engine::RuntimeServices& services, std::string_view name,
                             float volume) {
    // A call made while sound is off is dropped, not remembered: switching sound on later needs a
    // new StartLoop to bring the loop back.
    if (SettingsHandler::IsSound(services)) {
        services.Get<Engine::SoundPlayer>().Play(
            {.name = std::string(name), .volume = volume, .pitch = 1.0f, .loop = true});
    }
}

void SoundHandler::StopLoop(Engine::RuntimeServices& services) {
    services.Get<Engine::SoundPlayer>().StopLoop();
}

void SoundHandler::StopAll(Engine::RuntimeServices& services) {
    services.Get<Engine::SoundPlayer>().StopAll();
}

#include "framework/utils/SoundHandler.h"

#include <string>

#include "engine/audio/SoundPlayer.h"
#include "framework/utils/SettingsHandler.h"

using Template::Scripts::Utils::SettingsTemplate::SettingsHandler;

void SoundHandler::Play(std::string_view name, float volume, float pitch) {
    if (SettingsHandler::IsSound()) {
        Engine::SoundPlayer::GetShared().Play(
            {.name = std::string(name), .volume = volume, .pitch = pitch, .loop = false});
    }
}

void SoundHandler::StartLoop(std::string_view name, float volume) {
    if (SettingsHandler::IsSound()) {
        Engine::SoundPlayer::GetShared().Play(
            {.name = std::string(name), .volume = volume, .pitch = 1.0f, .loop = true});
    }
}

void SoundHandler::StopLoop() {
    Engine::SoundPlayer::GetShared().StopLoop();
}

void SoundHandler::StopAll() {
    Engine::SoundPlayer::GetShared().StopAll();
}

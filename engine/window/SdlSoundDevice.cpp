#include "engine/window/SdlSoundDevice.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <utility>

namespace Engine {
namespace {

constexpr int kWantedRate = 48000;
// About 11 ms at 48 kHz: short enough that a blast is heard with its flash.
constexpr Uint16 kBufferFrames = 512;

}  // namespace

std::unique_ptr<SdlSoundDevice> SdlSoundDevice::Open(const std::filesystem::path& soundsFolder,
                                                     std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("SDL audio does not start: ") + SDL_GetError();
        return nullptr;
    }
    auto device = std::make_unique<SdlSoundDevice>(Private{});
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSoundDevice::Callback;
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    // Float samples always (SDL converts if the hardware wants others); rate and channels as the
    // device likes them, since the mixer resamples anyway.
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        why = std::string("no audio device opens: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SoundBank bank;
    bank.LoadFolder(soundsFolder);
    device->_device = id;
    device->_rate = got.freq;
    device->_channels = got.channels;
    device->_mixer = std::make_unique<MixerSoundDevice>(std::move(bank), got.freq, got.channels);
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlSoundDevice::~SdlSoundDevice() {
    if (_device != 0) {
        // Waits for a running callback, so the mixer is not used after it goes.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundDevice::Callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlSoundDevice*>(self);
    const auto frames = static_cast<std::size_t>(bytes) /
                        (sizeof(float) * static_cast<std::size_t>(device->_channels));
    if (!device->_mixer) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    device->_mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

void SdlSoundDevice::Play(const SoundRequest& request) {
    _mixer->Play(request);
}

void SdlSoundDevice::StopLoop() {
    _mixer->StopLoop();
}

void SdlSoundDevice::StopAll() {
    _mixer->StopAll();
}

}  // namespace Engine

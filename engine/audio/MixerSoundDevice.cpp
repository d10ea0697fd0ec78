/*
 * Turns sound requests into mixer voices and hands the mixed samples to whoever pulls them through
 * Mix. One mutex guards the mixer and the loop's voice id, which the requesting thread and the
 * pulling thread share. The bank is const after construction, so clips are looked up before the
 * lock is taken.
 */
#include "engine/audio/MixerSoundDevice.h"

#include <utility>

namespace Engine {

MixerSoundDevice::MixerSoundDevice(SoundBank bank, int outputRate, int channels)
    : _bank(std::move(bank)), _mixer(outputRate, channels) {}

void MixerSoundDevice::Play(const SoundRequest& request) {
    auto clip = _bank.Find(request.name);
    if (!clip) {
        return;
    }
    const VoiceSettings settings{.volume = request.volume,
                                 .pitch = request.pitch,
                                 .loop = request.loop,
                                 .limit = request.loop ? 1 : kVoicesPerSound};
    const std::lock_guard<std::mutex> hold(_lock);
    if (request.loop) {
        // The old loop is stopped explicitly because the voice limit counts voices of one clip: a
        // loop of another clip would play on beside the new one.
        _mixer.Stop(_loop);
        _loop = _mixer.Play(std::move(clip), settings);
        return;
    }
    _mixer.Play(std::move(clip), settings);
}

void MixerSoundDevice::StopLoop() {
    const std::lock_guard<std::mutex> hold(_lock);
    _mixer.Stop(_loop);
    _loop = 0;
}

void MixerSoundDevice::StopAll() {
    const std::lock_guard<std::mutex> hold(_lock);
    _mixer.StopAll();
    _loop = 0;
}

void MixerSoundDevice::Mix(float* out, std::size_t frames) noexcept {
    const std::lock_guard<std::mutex> hold(_lock);
    _mixer.Mix(out, frames);
}

int MixerSoundDevice::GetVoiceCount() const {
    const std::lock_guard<std::mutex> hold(_lock);
    return _mixer.GetVoiceCount();
}

}  // namespace Engine

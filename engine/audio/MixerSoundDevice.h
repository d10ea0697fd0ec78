#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundDevice.h"

namespace Engine {

// Plays requests through our mixer from a bank of clips: the audio output's callback (or an
// offline renderer) pulls the mix with Mix, from any thread. A name the bank does not hold plays
// nothing.
class MixerSoundDevice final : public SoundDevice {
public:
    // Voices of one sound at most; the loop has one.
    static constexpr int kVoicesPerSound = 4;

    MixerSoundDevice(SoundBank bank, int outputRate, int channels);

    void Play(const SoundRequest& request) override;
    void StopLoop() override;
    void StopAll() override;
    void Mix(float* out, std::size_t frames) noexcept;

    [[nodiscard]] const SoundBank& GetBank() const noexcept { return _bank; }
    [[nodiscard]] int GetVoiceCount() const;

private:
    const SoundBank _bank;
    mutable std::mutex _lock;
    Mixer _mixer;
    std::uint32_t _loop = 0;
};

}  // namespace Engine

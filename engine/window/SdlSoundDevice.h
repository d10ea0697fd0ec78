#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/MixerSoundDevice.h"
#include "engine/audio/SoundDevice.h"

namespace Engine {

// The sound output of the windowed game: SDL's audio device, fed by our mixer from its callback.
// SDL's own audio serves both the desktop and the web build (where SDL plays through the
// browser's audio); the subsystem is started for as long as this lives.
class SdlSoundDevice final : public SoundDevice {
    struct Private {};

public:
    explicit SdlSoundDevice(Private) {}
    // Opens the default output and reads the clips of `soundsFolder`. None when no audio device
    // opens: `why` then says why, and the game plays on silently.
    [[nodiscard]] static std::unique_ptr<SdlSoundDevice> Open(
        const std::filesystem::path& soundsFolder, std::string& why);
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void Play(const SoundRequest& request) override;
    void StopLoop() override;
    void StopAll() override;

    [[nodiscard]] int GetRate() const noexcept { return _rate; }
    [[nodiscard]] const SoundBank& GetBank() const noexcept { return _mixer->GetBank(); }

private:
    static void Callback(void* self, unsigned char* stream, int bytes);

    std::unique_ptr<MixerSoundDevice> _mixer;
    unsigned _device = 0;
    int _rate = 0;
    int _channels = 0;
};

}  // namespace Engine

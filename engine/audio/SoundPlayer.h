#pragma once

#include <memory>
#include <vector>

#include "engine/audio/ISoundPlayer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundRequest.h"

namespace Engine {

// Starts sounds by name on the run's device, if one is plugged in, and records every request
// (the latest 1024) for tests and tools, so that a headless run shows what it would have played.
// Used from the game's thread only.
class SoundPlayer final : public ISoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void Play(const SoundRequest& request) override;
    void StopLoop() override;
    void StopAll() override;

    [[nodiscard]] const std::vector<SoundRequest>& GetPlayed() const noexcept { return _played; }
    void ClearPlayed() noexcept { _played.clear(); }
    [[nodiscard]] bool HasDevice() const noexcept { return _device != nullptr; }
    void SetDevice(std::unique_ptr<SoundDevice> device);

private:
    std::unique_ptr<SoundDevice> _device;
    std::vector<SoundRequest> _played;
};

}  // namespace Engine

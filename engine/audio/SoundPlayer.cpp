#include "engine/audio/SoundPlayer.h"

#include <cstddef>
#include <utility>

namespace Engine {
namespace {
// Enough for any test; a long session does not grow the record without bound.
constexpr std::size_t kRecordLimit = 1024;
}  // namespace

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const SoundRequest& request) {
    if (_device) {
        _device->Play(request);
    }
    if (_played.size() == kRecordLimit) {
        _played.erase(_played.begin());
    }
    _played.push_back(request);
}

void SoundPlayer::StopLoop() {
    if (_device) {
        _device->StopLoop();
    }
}

void SoundPlayer::StopAll() {
    if (_device) {
        _device->StopAll();
    }
}

void SoundPlayer::SetDevice(std::unique_ptr<SoundDevice> device) {
    _device = std::move(device);
}

}  // namespace Engine

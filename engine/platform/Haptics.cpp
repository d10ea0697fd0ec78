#include "engine/platform/Haptics.h"

#include <cstddef>
#include <utility>

#include "engine/core/RuntimeServices.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {
// Enough for any test; a long session does not grow the record without bound.
constexpr std::size_t kRecordLimit = 1024;

// Stands in for the phone's hardware in headless runs.
class SilentHapticDevice final : public HapticDevice {
public:
    void Play(HapticType /*type*/) override {}
};
}  // namespace

Haptics::Haptics() : Haptics(std::make_unique<SilentHapticDevice>()) {}

Haptics::Haptics(std::unique_ptr<HapticDevice> device) : _device(std::move(device)) {}

Haptics::~Haptics() = default;

void Haptics::Play(HapticType type) {
    const bool onDevice = Platform::GetKind() == PlatformKind::Phone && _device != nullptr;
    if (onDevice) {
        _device->Play(type);
    }
    if (_played.size() == kRecordLimit) {
        _played.erase(_played.begin());
    }
    _played.push_back({type, onDevice});
}

std::vector<HapticType> Haptics::GetPlayedTypes() const {
    std::vector<HapticType> types;
    types.reserve(_played.size());
    for (const PlayedHaptic& p : _played) {
        types.push_back(p.type);
    }
    return types;
}

void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) {
    _device = std::move(device);
}

Haptics& Haptics::GetShared() {
    return RuntimeServices::GetCurrent().Get<Haptics>();
}

}  // namespace Engine

#include "engine/platform/Haptics.h"

#include <cstddef>
#include <utility>

#include "engine/core/RuntimeServices.h"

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

Haptics::Haptics(RuntimeServices& services)
    : Haptics(services, std::make_unique<SilentHapticDevice>()) {}

Haptics::Haptics(RuntimeServices& services, std::unique_ptr<HapticDevice> device)
    : _screen(&services.GetScreen()), _device(std::move(device)) {}

Haptics::~Haptics() = default;

void Haptics::Play(HapticType type) {
    const bool onDevice = _screen->IsPhone() && _device != nullptr;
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

}  // namespace Engine

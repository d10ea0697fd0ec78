#include "engine/core/RuntimeServices.h"

#include <atomic>

namespace Engine {

std::size_t Detail::NextServiceSlot() noexcept {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

RuntimeServices::RuntimeServices(RuntimeSettings settings)
    : _dataFolder(std::move(settings.dataFolder)) {
    _screen.SetSize(settings.screenWidth, settings.screenHeight);
    _screen.platform = settings.platform;
}

RuntimeServices::~RuntimeServices() {
    // A service that asks for another while it goes may make it again; it goes in this loop too.
    while (!_held.empty()) {
        auto [slot, held] = std::move(_held.back());
        _held.pop_back();
        _slots[slot] = nullptr;
        held.reset();
    }
}

void RuntimeServices::Keep(std::size_t slot, void* service, std::unique_ptr<HeldBase> held) {
    if (slot >= _slots.size()) {
        _slots.resize(slot + 1, nullptr);
    }
    _slots[slot] = service;
    _held.emplace_back(slot, std::move(held));
}

}  // namespace Engine

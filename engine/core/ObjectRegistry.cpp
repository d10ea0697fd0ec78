#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

#include "engine/core/RuntimeServices.h"

namespace Engine {

Detail::ObjectSlots Detail::liveSlots[Detail::kMaxObjectRegistries];

namespace {

// Which numbers are taken, and for each the first generation its next registry may hand out:
// above every generation handed out under that number before, so that no stale id matches.
struct Numbers {
    std::mutex mutex;
    std::array<ObjectRegistry*, Detail::kMaxObjectRegistries> owners{};
    std::array<std::uint32_t, Detail::kMaxObjectRegistries> nextGeneration{};
};

Numbers& GetNumbers() {
    static Numbers* numbers = new Numbers();  // never destroyed: objects may outlive exit's order
    return *numbers;
}

thread_local ObjectRegistry* t_scoped = nullptr;

}  // namespace

ObjectRegistry::ObjectRegistry() {
    Numbers& n = GetNumbers();
    std::lock_guard lock(n.mutex);
    auto free = std::find(n.owners.begin(), n.owners.end(), nullptr);
    if (free == n.owners.end()) {
        throw std::length_error("more than 256 object registries at once");
    }
    _number = static_cast<std::uint32_t>(free - n.owners.begin());
    *free = this;
    _firstGeneration = std::max<std::uint32_t>(1, n.nextGeneration[_number]);
    _lastGeneration = _firstGeneration;
    _slots.push_back({_firstGeneration, false});  // slot 0 stays unused
    Publish();
}

ObjectRegistry::~ObjectRegistry() {
    Numbers& n = GetNumbers();
    std::lock_guard lock(n.mutex);
    Detail::liveSlots[_number] = {};
    n.owners[_number] = nullptr;
    n.nextGeneration[_number] = _lastGeneration + 2;
}

void ObjectRegistry::Publish() noexcept {
    Detail::liveSlots[_number] = {_slots.data(), _slots.size()};
}

ObjectRegistry& ObjectRegistry::GetCurrent() {
    return t_scoped != nullptr ? *t_scoped : RuntimeServices::GetCurrent().GetObjects();
}

ObjectRegistry::Scope::Scope(ObjectRegistry& registry) noexcept : _previous(t_scoped) {
    t_scoped = &registry;
}

ObjectRegistry::Scope::~Scope() {
    t_scoped = _previous;
}

ObjectRegistry* ObjectRegistry::Of(ObjectId id) noexcept {
    // Only the main thread makes and ends registries, so the owner can be read without the lock.
    return GetNumbers().owners[id.index >> Detail::kObjectSlotBits];
}

ObjectId ObjectRegistry::Acquire() {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        if (_slots.size() > Detail::kObjectSlotMask) {
            throw std::length_error("more than 16,777,215 objects in one run");
        }
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back({_firstGeneration, false});
        Publish();
    }
    _slots[slot].alive = true;
    ++_live;
    return {(_number << Detail::kObjectSlotBits) | slot, _slots[slot].generation};
}

void ObjectRegistry::Kill(ObjectId id) noexcept {
    const std::uint32_t slot = id.index & Detail::kObjectSlotMask;
    if (slot >= _slots.size()) {
        return;
    }
    Detail::ObjectSlot& s = _slots[slot];
    if (s.alive && s.generation == id.generation) {
        s.alive = false;
        ++s.generation;
        _lastGeneration = std::max(_lastGeneration, s.generation);
        --_live;
    }
}

void ObjectRegistry::Release(ObjectId id) noexcept {
    const std::uint32_t slot = id.index & Detail::kObjectSlotMask;
    if (slot >= _slots.size()) {
        return;
    }
    const Detail::ObjectSlot& s = _slots[slot];
    // Alive as this object, or killed by it (one generation on): either way the slot is its own.
    const bool own =
        s.generation == id.generation ? s.alive : !s.alive && s.generation == id.generation + 1;
    if (own) {
        Kill(id);
        _free.push_back(slot);
    }
}

}  // namespace Engine

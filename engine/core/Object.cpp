#include "engine/core/Object.h"

#include <vector>

namespace Engine {

Detail::ObjectSlots Detail::liveSlots;

namespace {

using Slot = Detail::ObjectSlot;

// Scene objects live on the main thread only, so the registry takes no lock.
struct Registry {
    std::vector<Slot> slots{1};  // slot 0 stays unused
    std::vector<std::uint32_t> free;

    Registry() { Publish(); }
    ~Registry() { Detail::liveSlots = {}; }
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    void Publish() noexcept { Detail::liveSlots = {slots.data(), slots.size()}; }

    ObjectId Acquire() {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
            Publish();
        }
        slots[index].alive = true;
        return {index, slots[index].generation};
    }

    void Kill(ObjectId id) noexcept {
        Slot& s = slots[id.index];
        if (s.alive && s.generation == id.generation) {
            s.alive = false;
            ++s.generation;
        }
    }

    void Release(ObjectId id) noexcept {
        Kill(id);
        free.push_back(id.index);
    }
};

Registry& GetRegistry() noexcept {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() : _id(GetRegistry().Acquire()) {}

Object::~Object() {
    GetRegistry().Release(_id);
}

bool Object::IsAlive() const noexcept {
    return Detail::IsAlive(_id);
}

void Object::Invalidate() noexcept {
    GetRegistry().Kill(_id);
}

}  // namespace Engine

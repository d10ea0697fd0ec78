#include "engine/core/ObjectRegistry.h"

#include <stdexcept>
#include <vector>

namespace Engine {

Detail::ObjectSlots Detail::liveSlots;

namespace {

// The process's slots, with the registries by tag. Never destroyed: objects may be destroyed
// after the end of main.
struct Table {
    std::vector<Detail::ObjectSlot> slots{1};  // slot 0 stays unused
    std::vector<std::uint32_t> free;
    std::vector<ObjectRegistry*> owners;
    std::vector<std::uint16_t> freeTags;

    void Publish() noexcept { Detail::liveSlots = {slots.data(), slots.size()}; }
};

Table& GetTable() {
    static Table* table = [] {
        auto* t = new Table();
        // Room for a scene's worth of objects before the table first moves.
        t->slots.reserve(std::size_t{1} << 14);
        t->Publish();
        return t;
    }();
    return *table;
}

thread_local ObjectRegistry* t_scoped = nullptr;

}  // namespace

ObjectRegistry::ObjectRegistry() {
    Table& t = GetTable();
    if (!t.freeTags.empty()) {
        _tag = t.freeTags.back();
        t.freeTags.pop_back();
    } else {
        if (t.owners.size() > 0xFFFF) {
            throw std::length_error("more than 65,536 object registries at once");
        }
        _tag = static_cast<std::uint16_t>(t.owners.size());
        t.owners.push_back(nullptr);
    }
    t.owners[_tag] = this;
}

ObjectRegistry::~ObjectRegistry() {
    Table& t = GetTable();
    // What is left of the run dies with it; an object that outlives its run gives its slot back
    // when it goes, as any other.
    if (_live > 0) {
        for (Detail::ObjectSlot& s : t.slots) {
            if (s.alive && s.owner == _tag) {
                s.alive = false;
                ++s.generation;
            }
        }
    }
    t.owners[_tag] = nullptr;
    t.freeTags.push_back(_tag);
}

ObjectId ObjectRegistry::AcquireInScope() {
    if (t_scoped == nullptr) {
        throw MissingObjectError(
            "an object was made outside any run: no object registry is in scope");
    }
    return t_scoped->Acquire();
}

ObjectRegistry::Scope::Scope(ObjectRegistry& registry) noexcept : _previous(t_scoped) {
    t_scoped = &registry;
}

ObjectRegistry::Scope::~Scope() {
    t_scoped = _previous;
}

ObjectRegistry* ObjectRegistry::Of(ObjectId id) noexcept {
    if (!Detail::IsAlive(id)) {
        return nullptr;
    }
    const Table& t = GetTable();
    return t.owners[t.slots[id.index].owner];
}

ObjectId ObjectRegistry::Acquire() {
    Table& t = GetTable();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
        t.Publish();
    }
    Detail::ObjectSlot& s = t.slots[index];
    s.alive = true;
    s.owner = _tag;
    ++_live;
    return {index, s.generation};
}

void ObjectRegistry::Kill(ObjectId id) noexcept {
    Table& t = GetTable();
    Detail::ObjectSlot& s = t.slots[id.index];
    if (s.alive && s.generation == id.generation) {
        s.alive = false;
        ++s.generation;
        if (ObjectRegistry* owner = t.owners[s.owner]) {
            --owner->_live;
        }
    }
}

void ObjectRegistry::Release(ObjectId id) noexcept {
    Kill(id);
    GetTable().free.push_back(id.index);
}

}  // namespace Engine

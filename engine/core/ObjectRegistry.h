#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// Hands out the ids of the objects of one run and knows which are alive. Each runtime owns one (in
// its services); objects made outside any runtime take theirs from the process's own. When a
// registry goes, every object it handed out reads as destroyed. Main thread only.
class ObjectRegistry {
public:
    // Throws std::length_error when 256 registries are alive at once.
    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // Objects alive in this registry.
    [[nodiscard]] std::size_t GetLiveCount() const noexcept { return _live; }

    // The registry that objects made on this thread take their ids from: the one a scope put in
    // place, else the current run's.
    [[nodiscard]] static ObjectRegistry& GetCurrent();

    // While it lives, objects made on this thread take their ids from the given registry: a scene
    // makes its objects and components in its own run's registry whichever runtime is current.
    class Scope {
    public:
        explicit Scope(ObjectRegistry& registry) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ObjectRegistry* _previous;
    };

    // The registry of the object with this id, or nullptr once it is gone.
    [[nodiscard]] static ObjectRegistry* Of(ObjectId id) noexcept;

private:
    friend class Object;

    [[nodiscard]] ObjectId Acquire();
    void Kill(ObjectId id) noexcept;
    void Release(ObjectId id) noexcept;
    void Publish() noexcept;

    std::uint32_t _number;
    std::uint32_t _firstGeneration;
    std::uint32_t _lastGeneration;
    std::vector<Detail::ObjectSlot> _slots;
    std::vector<std::uint32_t> _free;
    std::size_t _live = 0;
};

}  // namespace Engine

#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {

// The objects of one run: each runtime owns one (in its services). Every object made in a run
// takes its id from the run's
// registry; when the registry goes, every object of the run still alive reads as destroyed, and
// its id never comes back to life. The ids themselves come from one table of slots for the whole
// process, so that a liveness test stays a few loads (Detail::IsAlive). Main thread only.
class ObjectRegistry {
public:
    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // Objects of this run alive now.
    [[nodiscard]] std::size_t GetLiveCount() const noexcept { return _live; }

    // While it lives, objects made on this thread take their ids from the given registry: a scene,
    // a runtime's frame and whoever makes objects by hand open one on the run they belong to.
    // An object made outside every scope is a fault of its maker (MissingObjectError).
    class Scope {
    public:
        explicit Scope(ObjectRegistry& registry) noexcept;
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ObjectRegistry* _previous;
    };

    // The registry of the live object with this id, or nullptr.
    [[nodiscard]] static ObjectRegistry* Of(ObjectId id) noexcept;

private:
    friend class Object;

    [[nodiscard]] static ObjectId AcquireInScope();
    [[nodiscard]] ObjectId Acquire();
    static void Kill(ObjectId id) noexcept;
    static void Release(ObjectId id) noexcept;

    std::uint16_t _tag;
    std::size_t _live = 0;
};

}  // namespace Engine

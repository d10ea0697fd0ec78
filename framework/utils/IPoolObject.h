#pragma once

#include <concepts>

#include "engine/core/Object.h"

namespace Template::Scripts::Utils {

// An object that can be parked in a pool and handed out again; told of both moves.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual void OnEnterPool() = 0;
    virtual void OnExitPool() = 0;
};

// What the pools keep: scene objects' components that know of their pool moves. The pools hold
// them by weak handle, so that one destroyed while parked (by a scene change, say) is dropped
// instead of being handed out again.
template <class T>
concept PoolObject = std::derived_from<T, IPoolObject> && std::derived_from<T, Engine::Object>;

}  // namespace Template::Scripts::Utils

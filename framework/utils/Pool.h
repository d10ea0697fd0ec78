#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <type_traits>

#include "engine/core/Handle.h"
#include "framework/utils/IPoolObject.h"

namespace Template::Scripts::Utils {

// One process-wide pool per object type: parked objects are handed out again, oldest first.
// Main thread only.
template <PoolObject T>
class Pool {
public:
    Pool() = delete;

    // The oldest parked object, told that it leaves the pool; with none parked, what `onMissing`
    // makes (a T*, T& or handle), as it is.
    template <class MakeNew>
    requires std::convertible_to<std::invoke_result_t<MakeNew&>, Engine::Handle<T>>
    static Engine::Handle<T> GetFromPool(MakeNew&& onMissing) {
        auto& parked = GetParked();
        DropDestroyed(parked);
        if (parked.empty()) {
            return onMissing();
        }
        Engine::Handle<T> taken = parked.front();
        parked.pop_front();
        taken->OnExitPool();
        return taken;
    }

    // Tells the object that it enters the pool, also when it is parked already; it is kept once.
    static void SetInPool(T& obj) {
        obj.OnEnterPool();
        auto& parked = GetParked();
        DropDestroyed(parked);
        const Engine::Handle<T> handle(obj);
        if (std::find(parked.begin(), parked.end(), handle) == parked.end()) {
            parked.push_back(handle);
        }
    }

    // Forgets every parked object without telling it.
    static void ForceClearAll() noexcept { GetParked().clear(); }

private:
    static std::deque<Engine::Handle<T>>& GetParked() {
        static std::deque<Engine::Handle<T>> parked;
        return parked;
    }
    static void DropDestroyed(std::deque<Engine::Handle<T>>& parked) {
        std::erase_if(parked, [](const Engine::Handle<T>& h) { return h.IsNone(); });
    }
};

}  // namespace Template::Scripts::Utils

#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "framework/utils/IPoolObject.h"

namespace Template::Scripts::Utils {

// One process-wide pool per pair of key and object types, with a list of parked objects per key.
// A key is a reference to a key object (a shared pointer to a configuration asset, a handle, a
// pointer): the pool keeps a copy and compares it with ==, so any copy of a reference finds the
// same list and two key objects with equal contents stay apart. Main thread only.
template <std::equality_comparable Q, PoolObject T>
requires std::copy_constructible<Q>
class PoolWithSO {
public:
    PoolWithSO() = delete;

    // The oldest object parked under `id`, told that it leaves the pool. With none parked,
    // `onMissing` is called first and must park at least one under `id`; if it did not, the
    // failure is logged and the result is none.
    template <std::invocable MakeMissing>
    static Engine::Handle<T> GetFromPool(const Q& id, MakeMissing&& onMissing) {
        if (Find(id) == nullptr) {
            onMissing();
        }
        // Looked up again after each call: onMissing may have added entries.
        PoolObj* entry = Find(id);
        if (entry != nullptr && entry->List.empty()) {
            onMissing();
            entry = Find(id);
        }
        if (entry == nullptr || entry->List.empty()) {
            Engine::Log::Error("PoolWithSO: nothing is parked under the key after onMissing");
            return {};
        }
        Engine::Handle<T> taken = entry->List.front();
        entry->List.pop_front();
        taken->OnExitPool();
        return taken;
    }

    // Tells the object that it enters the pool, also when it is parked already; it is kept once.
    static void SetInPool(const Q& id, T& obj) {
        obj.OnEnterPool();
        const Engine::Handle<T> handle(obj);
        PoolObj* entry = Find(id);
        if (entry == nullptr) {
            GetEntries().push_back({id, {handle}});
            return;
        }
        if (std::find(entry->List.begin(), entry->List.end(), handle) == entry->List.end()) {
            entry->List.push_back(handle);
        }
    }

    // Forgets every key and every parked object without telling them.
    static void ForceClearAll() noexcept { GetEntries().clear(); }

private:
    struct PoolObj {
        Q Id;
        std::deque<Engine::Handle<T>> List;
    };

    static std::vector<PoolObj>& GetEntries() {
        static std::vector<PoolObj> entries;
        return entries;
    }
    // The entry of `id` with its destroyed objects dropped, or nullptr.
    static PoolObj* Find(const Q& id) {
        auto& entries = GetEntries();
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&id](const PoolObj& e) { return e.Id == id; });
        if (it == entries.end()) {
            return nullptr;
        }
        std::erase_if(it->List, [](const Engine::Handle<T>& h) { return h.IsNone(); });
        return &*it;
    }
};

}  // namespace Template::Scripts::Utils

/*
 * Keeps named callbacks in the order they were added and runs them one after another, logging
 * whatever a callback throws.
 */
#include "engine/core/ActionList.h"

#include <exception>

#include "engine/core/Log.h"

namespace Engine {

void ActionList::Add(std::string name, std::function<void()> call) {
    _entries.push_back({std::move(name), std::move(call)});
}

void ActionList::Remove(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& e) { return e.name == name; });
}

void ActionList::Invoke() const {
    // Iterating a copy lets a callback add or remove actions without invalidating this loop.
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot) {
        // Calling an empty std::function would throw and be logged as a failure.
        if (!entry.call) {
            continue;
        }
        try {
            entry.call();
        } catch (const std::exception& e) {
            Log::Error("action '" + entry.name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("action '" + entry.name + "' failed with an unknown error");
        }
    }
}

}  // namespace Engine

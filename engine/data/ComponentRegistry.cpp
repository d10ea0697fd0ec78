/*
 * Keeps component types in a map sorted by name, one entry per name. Lookups hand out shared
 * pointers, so an entry already fetched outlives its replacement.
 */
#include "engine/data/ComponentRegistry.h"

namespace Engine {

ComponentRegistry& ComponentRegistry::GetGlobal() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Insert(const std::shared_ptr<ComponentInfo>& info) {
    auto it = _types.find(info->name);
    if (it != _types.end() && it->second->type != info->type) {
        throw std::logic_error("component name '" + info->name +
                               "' is already registered for another type");
    }
    _types[info->name] = info;
}

std::shared_ptr<const ComponentInfo> ComponentRegistry::Find(std::string_view name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : it->second;
}

std::shared_ptr<const ComponentInfo> ComponentRegistry::FindByType(std::type_index type) const {
    // The map is keyed by name, so a search by type walks it; a type registered under two names
    // gives the one that sorts first.
    for (const auto& [name, info] : _types) {
        if (info->type == type) {
            return info;
        }
    }
    return nullptr;
}

std::vector<std::string> ComponentRegistry::GetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : _types) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Engine

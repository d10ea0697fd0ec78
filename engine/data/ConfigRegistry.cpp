/*
 * Holds configuration record types by name, one entry per name, and finds them by name or by C++
 * type. Insert checks for a clash before it writes, so a refused registration leaves the earlier
 * entry in place.
 */
#include "engine/data/ConfigRegistry.h"

namespace Engine {

ConfigRegistry& ConfigRegistry::GetGlobal() {
    static ConfigRegistry registry;
    return registry;
}

void ConfigRegistry::Insert(const std::shared_ptr<ConfigInfo>& info) {
    auto it = _types.find(info->name);
    if (it != _types.end() && it->second->type != info->type) {
        throw std::logic_error("configuration type name '" + info->name +
                               "' is already registered for another type");
    }
    _types[info->name] = info;
}

// An unknown name gives null rather than an exception; ReadConfigFile turns that into a problem.
std::shared_ptr<const ConfigInfo> ConfigRegistry::Find(std::string_view name) const {
    auto it = _types.find(name);
    return it == _types.end() ? nullptr : it->second;
}

std::shared_ptr<const ConfigInfo> ConfigRegistry::FindByType(std::type_index type) const {
    for (const auto& [name, info] : _types) {
        if (info->type == type) {
            return info;
        }
    }
    return nullptr;
}

}  // namespace Engine

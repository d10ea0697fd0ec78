#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

// Types that data may name, by name, each with what the registry knows of it (an Info with `name`
// and `type`). The component and the configuration registries are both one of these. Registering
// a name again for the same type replaces its entry; for another type it throws std::logic_error
// whose message calls the entry `what` ("component", "configuration type").
template <class Info>
class TypeRegistry {
public:
    explicit TypeRegistry(std::string what) : _what(std::move(what)) {}

    [[nodiscard]] std::shared_ptr<const Info> Find(std::string_view name) const {
        auto it = _types.find(name);
        return it == _types.end() ? nullptr : it->second;
    }
    [[nodiscard]] std::shared_ptr<const Info> FindByType(std::type_index type) const {
        for (const auto& [name, info] : _types) {
            if (info->type == type) {
                return info;
            }
        }
        return nullptr;
    }
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    [[nodiscard]] std::vector<std::string> GetNames() const {
        std::vector<std::string> names;
        names.reserve(_types.size());
        for (const auto& [name, info] : _types) {
            names.push_back(name);
        }
        return names;
    }

protected:
    Info& Insert(std::shared_ptr<Info> info) {
        auto it = _types.find(info->name);
        if (it != _types.end() && it->second->type != info->type) {
            throw std::logic_error(_what + " name '" + info->name +
                                   "' is already registered for another type");
        }
        Info& ref = *info;
        _types[ref.name] = std::move(info);
        return ref;
    }

private:
    std::string _what;
    std::map<std::string, std::shared_ptr<Info>, std::less<>> _types;
};

}  // namespace Engine

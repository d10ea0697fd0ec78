#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ComponentInfo.h"
#include "engine/data/ComponentType.h"

namespace Engine {

// Every component type that data files may name. A type joins by a registration function next to
// its own code (see RegisterEngineComponents); registering a name again for the same type
// replaces its entry, for another type it throws std::logic_error.
class ComponentRegistry {
public:
    // The registry that loaders use unless given another one.
    [[nodiscard]] static ComponentRegistry& GetGlobal();

    template <class T>
    ComponentType<T> Register(std::string name) {
        auto info = std::make_shared<ComponentInfo>();
        info->name = name;
        info->type = std::type_index(typeid(T));
        info->kinds = {info->type};
        info->create = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
        info->find = [](GameObject& o) -> Component* { return o.GetComponent<T>(); };
        Insert(info);
        return ComponentType<T>(*info);
    }

    [[nodiscard]] std::shared_ptr<const ComponentInfo> Find(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const ComponentInfo> FindByType(std::type_index type) const;
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    [[nodiscard]] std::vector<std::string> GetNames() const;

private:
    void Insert(const std::shared_ptr<ComponentInfo>& info);

    std::map<std::string, std::shared_ptr<ComponentInfo>, std::less<>> _types;
};

}  // namespace Engine

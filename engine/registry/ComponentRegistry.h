#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/registry/ComponentInfo.h"
#include "engine/registry/ComponentType.h"
#include "engine/registry/TypeRegistry.h"

namespace Engine {

// Every component type that data files may name. A type joins by a registration function next to
// its own code (each area's <Area>Registration, gathered in EngineRegistration); registering a
// name again for the same type replaces its entry, for another type it throws std::logic_error.
class ComponentRegistry : public TypeRegistry<ComponentInfo> {
public:
    ComponentRegistry() : TypeRegistry("component") {}

    template <class T>
    ComponentType<T> Register(std::string name) {
        auto info = std::make_shared<ComponentInfo>();
        info->name = std::move(name);
        info->type = std::type_index(typeid(T));
        info->kinds = {info->type};
        info->create = [](GameObject& o) -> Component& { return o.AddComponent<T>(); };
        info->find = [](GameObject& o) -> Component* { return o.GetComponent<T>(); };
        return ComponentType<T>(Insert(std::move(info)));
    }
};

}  // namespace Engine

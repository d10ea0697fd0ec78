#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/registry/CheckReport.h"
#include "engine/registry/ComponentInfo.h"
#include "engine/registry/FieldsBuilder.h"

namespace Engine {

// The registration of component type T: chain its fields and actions onto it.
//   registry.Register<Camera>("Camera").Field("fieldOfView", &Camera::fieldOfView);
template <class T>
class ComponentType : public FieldsBuilder<ComponentType<T>, Component, T> {
public:
    explicit ComponentType(ComponentInfo& info)
        : FieldsBuilder<ComponentType<T>, Component, T>(info.fields), _info(&info) {}

    // Something a button (or other caller) may invoke by name from data.
    template <class F>
    ComponentType& Action(std::string name, F call) {
        std::erase_if(_info->actions, [&](const auto& a) { return a.first == name; });
        _info->actions.emplace_back(std::move(name), [call = std::move(call)](Component& c) {
            std::invoke(call, static_cast<T&>(c));
        });
        return *this;
    }

    // A rule that spans fields or objects: `check(component, report)` runs on every component of
    // this type when a scene is loaded, on the scene built but not woken, and writes problems.
    template <class F>
    ComponentType& Check(F check) {
        _info->checks.emplace_back([check = std::move(check)](const Component& c, CheckReport& r) {
            check(static_cast<const T&>(c), r);
        });
        return *this;
    }

    // Lets component references to Base accept this type.
    template <class Base>
    requires std::is_base_of_v<Base, T> ComponentType& Also() {
        _info->kinds.emplace_back(typeid(Base));
        return *this;
    }

private:
    ComponentInfo* _info;
};

}  // namespace Engine

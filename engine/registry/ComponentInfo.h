#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/registry/FieldInfo.h"

namespace Engine {

class CheckReport;
class Component;
class GameObject;

// What the registry knows of one component type: its data name, how it is made, its data fields
// and the actions that data may bind (what a button may call).
struct ComponentInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    // Its own type and the bases it was declared to be, for component references.
    std::vector<std::type_index> kinds;
    std::function<Component&(GameObject&)> create;
    // The first component of this type on an object, or nullptr.
    std::function<Component*(GameObject&)> find;
    std::vector<FieldEntry<Component>> fields;
    std::vector<std::pair<std::string, std::function<void(Component&)>>> actions;
    // Rules that span fields or objects, run on each component of a built (never woken) scene.
    std::vector<std::function<void(const Component&, CheckReport&)>> checks;

    [[nodiscard]] const FieldEntry<Component>* FindField(
        std::string_view fieldName) const noexcept {
        for (const auto& f : fields) {
            if (f.name == fieldName) {
                return &f;
            }
        }
        return nullptr;
    }
    [[nodiscard]] const std::function<void(Component&)>* FindAction(
        std::string_view actionName) const noexcept {
        for (const auto& [n, call] : actions) {
            if (n == actionName) {
                return &call;
            }
        }
        return nullptr;
    }
    [[nodiscard]] bool Is(std::type_index kind) const noexcept {
        for (const auto& k : kinds) {
            if (k == kind) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Engine

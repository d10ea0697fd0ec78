/*
 * Forwards component requests from one component to the scene object that owns it, so callers need
 * not fetch that object first. The requires clauses reject at compile time any T that does not
 * derive from Engine::Component.
 */
#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "extensions/SceneObjectExtensionMethods.h"

namespace MUtils::ExtensionMethods {

// The scene object's component shortcuts, reached from any component on it.
class ComponentExtensionMethods {
public:
    ComponentExtensionMethods() = delete;

    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T& AddComponent(const Engine::Component& component) {
        return component.GetGameObject().AddComponent<T>();
    }

    // Shares SceneObjectExtensionMethods' version, so a change there applies here as well.
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T& GetOrAddComponent(const Engine::Component& component) {
        return MCorvelUtils::ExtensionMethods::SceneObjectExtensionMethods::GetOrAddComponent<T>(
            component.GetGameObject());
    }

    // Looks only on the component's own scene object, through GetComponent, which gives null when
    // nothing is found.
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    [[nodiscard]] static bool HasComponent(const Engine::Component& component) noexcept {
        return component.GetGameObject().GetComponent<T>() != nullptr;
    }
};

}  // namespace MUtils::ExtensionMethods

#pragma once

#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {
class Transform;
}

namespace MCorvelUtils::ExtensionMethods {

// Shortcuts on a scene object: components by type, and its direct children as a group.
class SceneObjectExtensionMethods {
public:
    SceneObjectExtensionMethods() = delete;

    // The object's component of type T, added first when it has none.
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T& GetOrAddComponent(Engine::GameObject& gameObject) {
        if (T* existing = gameObject.GetComponent<T>()) {
            return *existing;
        }
        return gameObject.AddComponent<T>();
    }

    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    [[nodiscard]] static bool HasComponent(const Engine::GameObject& gameObject) noexcept {
        return gameObject.GetComponent<T>() != nullptr;
    }

    // Destroys the scene object of every direct child, as they were when the call began.
    static void DestroyChildrens(Engine::Transform& parent);
    // Every direct child of from, as they were when the call began, becomes a child of to,
    // keeping its world placement.
    static void MoveChildrens(Engine::Transform& from, Engine::Transform& to);
};

}  // namespace MCorvelUtils::ExtensionMethods

/*
 * Destroys a transform's direct children or hands them to another parent. Both methods walk a
 * copied list, so changes to the parent's own list cannot upset the loop. Grandchildren are not
 * visited here.
 */
#include "extensions/SceneObjectExtensionMethods.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace MCorvelUtils::ExtensionMethods {

void SceneObjectExtensionMethods::DestroyChildrens(Engine::Transform& parent) {
    const std::vector<Engine::Transform*> children = parent.GetChildren();
    for (Engine::Transform* child : children) {
        Engine::GameObject& object = child->GetGameObject();
        object.GetScene().Destroy(object);
    }
}

void SceneObjectExtensionMethods::MoveChildrens(Engine::Transform& from, Engine::Transform& to) {
    // Reparenting shrinks from's child list while we walk it, hence the copy.
    const std::vector<Engine::Transform*> children = from.GetChildren();
    for (Engine::Transform* child : children) {
        child->SetParent(&to, true);
    }
}

}  // namespace MCorvelUtils::ExtensionMethods

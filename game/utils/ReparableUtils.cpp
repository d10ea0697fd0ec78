/*
 * Strips the wall pieces in a hierarchy of their components by asking the scene to destroy them,
 * while the objects themselves stay. The loop is driven by the pieces, so an object without a
 * ReparableObject keeps its body and collider.
 */
#include "game/utils/ReparableUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/general/ReparableObject.h"

namespace Project::Scripts::Utils {

void ReparableUtils::SetComponents() {
    Engine::Scene& scene = this->GetScene();
    for (General::ReparableObject* piece :
         GetGameObject().GetComponentsInChildren<General::ReparableObject>()) {
        Engine::GameObject& object = piece->GetGameObject();
        if (auto* body = object.GetComponent<Engine::Rigidbody>()) {
            scene.Destroy(*body);
        }
        if (auto* collider = object.GetComponent<Engine::Collider>()) {
            scene.Destroy(*collider);
        }
        scene.Destroy(*piece);
    }
}

}  // namespace Project::Scripts::Utils

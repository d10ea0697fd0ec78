#include "framework/utils/RoundMesh.h"

namespace Template::Effects::Shaders {

void RoundMesh::Update() {
    // Until both are set in the scene there is nothing to feed.
    Engine::GameObject* center = Center.Get();
    if (center == nullptr || Material == nullptr) {
        return;
    }
    Material->SetVector("_Center", glm::vec4(center->GetTransform().GetLocalPosition(), 0.0f));
    Material->SetVector("_Direction", glm::vec4(Direction, 0.0f));
    Material->SetFloat("_Power", Power);
}

}  // namespace Template::Effects::Shaders

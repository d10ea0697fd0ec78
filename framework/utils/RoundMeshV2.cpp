#include "framework/utils/RoundMeshV2.h"

namespace Template::Effects::Shaders {

void RoundMeshV2::Update() {
    // Until both are set in the scene there is nothing to feed.
    Engine::GameObject* center = Center.Get();
    if (center == nullptr || Material == nullptr) {
        return;
    }
    Material->SetVector("_Center", glm::vec4(center->GetTransform().GetLocalPosition(), 0.0f));
    Material->SetFloat("_Power", Power);
    Material->SetFloat("_Offset", Offset);
}

}  // namespace Template::Effects::Shaders

#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The attribution SDK's scene component: the object that carries it hosts the SDK in the scene.
class AttributionSdkComponent final : public Behaviour {
public:
    void Awake() override;
};

}  // namespace Engine

/*
 * Reports its game object's name to the run's attribution SDK when the component awakes.
 */
#include "engine/platform/AttributionSdkComponent.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AttributionSdk.h"

namespace Engine {

void AttributionSdkComponent::Awake() {
    GetServices().Get<AttributionSdk>().OnComponentAdded(GetGameObject().GetName());
}

}  // namespace Engine

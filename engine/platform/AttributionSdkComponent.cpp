/*
 * When its object awakes, reports that object's name to the shared attribution SDK's log.
 */
#include "engine/platform/AttributionSdkComponent.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AttributionSdk.h"

namespace Engine {

void AttributionSdkComponent::Awake() {
    AttributionSdk::GetInstance().OnComponentAdded(GetGameObject().GetName());
}

}  // namespace Engine

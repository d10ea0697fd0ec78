#include "engine/registry/CoreRegistration.h"

#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/registry/ComponentRegistry.h"

namespace Engine {

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane);
    // Its parameters are set by the behaviours that drive it, not by data.
    registry.Register<Animator>("Animator");
}

}  // namespace Engine

#include "engine/registry/CoreRegistration.h"

#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/FieldRange.h"

namespace Engine {
namespace {

// The projection divides by the tangent of half the view's angle and by the near distance.
constexpr FieldRange kFieldOfView{1.0, 179.0};
constexpr FieldRange kClipDistance{0.001, 1000000.0};

}  // namespace

void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Require<float>(kFieldOfView, kFieldOfView.GetRule())
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Require<float>(kClipDistance, kClipDistance.GetRule())
        .Field("farClipPlane", &Camera::farClipPlane)
        .Require<float>(kClipDistance, kClipDistance.GetRule());
    // Its parameters are set by the behaviours that drive it, not by data.
    registry.Register<Animator>("Animator");
}

}  // namespace Engine

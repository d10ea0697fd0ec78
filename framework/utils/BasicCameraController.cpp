#include "framework/utils/BasicCameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "framework/utils/InputNormalized.h"

namespace Template::Scripts::Utils {

void BasicCameraController::Start() {
    _tr = &GetTransform();
    // In pixels, unlike every later reading: a pointer held since before the start takes one
    // step against the difference in its first held frame. A press sets it again in fractions.
    _previousPos = GetServices().Get<Engine::InputState>().GetMousePosition();
}

void BasicCameraController::Update() {
    if (GetServices().Get<Engine::InputState>().GetMouseButtonDown(0)) {
        _previousPos = GetMousePos();
    }
    if (!GetServices().Get<Engine::InputState>().GetMouseButton(0)) {
        return;
    }
    const glm::vec2 p = GetMousePos();
    const glm::vec2 d = p - _previousPos;
    glm::vec3 v = _tr->GetRight() * -d.x + _tr->GetUp() * -d.y;
    v.y = 0.0f;
    const float length = glm::length(v);
    v = length > 1e-5f ? v / length : glm::vec3(0.0f);
    _tr->Translate(v * (GetServices().GetClock().GetDeltaTime() * Speed));
    _previousPos = p;
}

glm::vec2 BasicCameraController::GetMousePos() const {
    return InputHelper::InputNormalized::GetMousePos(GetServices());
}

}  // namespace Template::Scripts::Utils

#pragma once
// A camera: what the player sees the scene through. The main camera carries the tag "MainCamera".

#include "engine/core/Component.h"

namespace Engine {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first active camera tagged "MainCamera" in the open scene, or nullptr.
    [[nodiscard]] static Camera* Main();
};

}  // namespace Engine

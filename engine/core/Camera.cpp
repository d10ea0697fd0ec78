#include "engine/core/Camera.h"

#include "engine/core/Runtime.h"

namespace Engine {

Camera* Camera::Main() {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr || runtime->TryActiveScene() == nullptr) {
        return nullptr;
    }
    for (Camera* camera : runtime->activeScene().FindObjectsOfType<Camera>()) {
        if (camera->gameObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace Engine

#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "framework/di/SingleMono.h"

namespace Template::Scripts::DI {

// Offers the scene's camera for injection: it sits on the object that carries the camera.
class CameraHandler : public SingleMono {
public:
    Engine::Handle<Engine::Camera> Camera;

protected:
    void DeclareFields(FieldList& fields) override;
};

}  // namespace Template::Scripts::DI

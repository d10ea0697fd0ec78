#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::DI {

class CameraHandler;

// Places the canvas on its own object through the scene's camera.
class InjectCameraInCanvas : public InjectedMono {
protected:
    void DeclareFields(FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Handle<CameraHandler> _cameraHandler;
    Engine::Handle<Engine::Canvas> _canvas;
};

}  // namespace Template::Scripts::DI

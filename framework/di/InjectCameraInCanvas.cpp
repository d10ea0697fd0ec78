/*
 * Passes the injected camera on to the canvas during the first start pass.
 */
#include "framework/di/InjectCameraInCanvas.h"

#include "framework/di/CameraHandler.h"

namespace Template::Scripts::DI {

void InjectCameraInCanvas::DeclareFields(FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<In>(_cameraHandler);
    fields.Mark<Get>(_canvas);
}

void InjectCameraInCanvas::OnSyncStart() {
    // Not done at waking, because the handler's Camera is injected only when the handler itself
    // wakes.
    _canvas->worldCamera = _cameraHandler->Camera;
}

}  // namespace Template::Scripts::DI

/*
 * Draws the scene, then at the frame's end draws the labels if a scene was drawn, and clears them
 * either way so none carry over.
 */
#include "engine/gles/RenderSubsystem.h"

#include "engine/core/Runtime.h"
#include "engine/gles/Renderer.h"
#include "engine/ui/Gui.h"

namespace Engine {

void RenderSubsystem::OnDraw(const Scene& scene) {
    _renderer.Render(scene, _viewport());
    _drewScene = true;
}

void RenderSubsystem::OnFrameEnd() {
    Gui& gui = GetRuntime().GetServices().Get<Gui>();
    if (_drewScene) {
        _renderer.DrawLabels(gui.GetLabels(), _viewport());
    }
    gui.Clear();
    _drewScene = false;
}

}  // namespace Engine

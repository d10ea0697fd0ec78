#include "engine/gles/RenderSubsystem.h"

#include "engine/gles/Renderer.h"
#include "engine/ui/Gui.h"

namespace Engine {

void RenderSubsystem::OnDraw(const Scene& scene) {
    _renderer.Render(scene, _viewport());
    _drewScene = true;
}

void RenderSubsystem::OnFrameEnd() {
    if (_drewScene) {
        _renderer.DrawLabels(Gui::GetLabels(), _viewport());
    }
    Gui::Clear();
    _drewScene = false;
}

}  // namespace Engine

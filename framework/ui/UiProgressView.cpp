/*
 * Applies each event to the panel's visibility first and then to the bar, skipping whichever of
 * them is not set.
 */
#include "framework/ui/UiProgressView.h"

#include "framework/ui/UiProgressViewBar.h"

namespace Template::Scripts::UI::Progress {

void UiProgressView::SignalOnEvent(UiProgressData data) {
    if (Engine::GameObject* panel = _panel.Get()) {
        panel->SetActive(data.IsActiveView);
    }
    if (UiProgressViewBar* bar = _viewBar.Get()) {
        bar->UpdateData(data);
    }
}

}  // namespace Template::Scripts::UI::Progress

/*
 * Sizes the fill from the full width measured in Awake and writes the two level numbers.
 */
#include "framework/ui/UiProgressViewBar.h"

#include <string>

namespace Template::Scripts::UI::Progress {

// Measured once, because UpdateData overwrites the width: from 200, a share of 0.25 gives 50 and a
// later 0.5 gives 100, not 25.
void UiProgressViewBar::Awake() {
    if (const Engine::RectTransform* bar = _bar.Get()) {
        const Engine::Rect rect = bar->GetRect();
        _totalBarLength = rect.GetXMax() - rect.GetXMin();
    }
}

void UiProgressViewBar::UpdateData(UiProgressData data) {
    if (Engine::RectTransform* bar = _bar.Get()) {
        bar->SetSize({_totalBarLength * data.ProgressProc, bar->GetRect().height});
    }
    if (Engine::Text* text = _currentLevelText.Get()) {
        text->text = std::to_string(data.CurrentLevel);
    }
    if (Engine::Text* text = _nextLevelText.Get()) {
        text->text = std::to_string(data.NextLevel);
    }
}

}  // namespace Template::Scripts::UI::Progress

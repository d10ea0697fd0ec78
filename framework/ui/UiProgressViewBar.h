#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiProgressData.h"

namespace Template::Scripts::UI::Progress {

// The bar of the level progress panel: a fill as wide as the share of the level done, between
// the number of this level and of the next.
class UiProgressViewBar : public Engine::Behaviour {
public:
    Engine::Handle<Engine::Text> _currentLevelText;
    Engine::Handle<Engine::Text> _nextLevelText;
    // The fill; its width when the bar is made is the width of a full bar.
    Engine::Handle<Engine::RectTransform> _bar;

    void UpdateData(UiProgressData data);

    [[nodiscard]] float GetTotalBarLength() const noexcept { return _totalBarLength; }

    void Awake() override;

private:
    float _totalBarLength = 0.0f;
};

}  // namespace Template::Scripts::UI::Progress

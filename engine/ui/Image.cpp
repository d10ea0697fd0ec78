/*
 * Keeps the fill amount in range and fits the layout to the picture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetFillAmount(float amount) noexcept {
    // NaN is tested first because clamp would hand it back: its comparisons with both bounds are
    // false.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* layout = GetRectTransform();
    if (picture == nullptr || layout == nullptr) {
        return;
    }
    layout->anchorMax = layout->anchorMin;
    layout->sizeDelta = glm::vec2(picture->GetSize());
}

}  // namespace Engine

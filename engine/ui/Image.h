#pragma once
// A UI picture: tinted by its colour and optionally drawn only in part (filled).

#include <memory>

#include "engine/decoders/Picture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the filled part starts. Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 all.
    enum class FillOrigin { Bottom, Right, Top, Left };

    // Pictures are immutable assets that outlive scenes; none draws a plain rectangle.
    std::shared_ptr<const Picture> picture;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    [[nodiscard]] float GetFillAmount() const noexcept { return _fillAmount; }
    // Clamped to 0..1; 1 draws the whole picture.
    void SetFillAmount(float amount) noexcept;

    // Sets the layout rectangle's size to the picture's size in pixels, anchored at one point.
    void SetNativeSize();

private:
    float _fillAmount = 1.0f;
};

}  // namespace Engine

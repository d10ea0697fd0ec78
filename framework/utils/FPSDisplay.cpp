/*
 * Update smooths the unscaled frame time; the UI pass formats that shared value and draws it.
 * Start switches the component off, so both wait for it to be enabled. Number texts are built from
 * decimal digits, not the locale.
 */
#include "framework/utils/FPSDisplay.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"
#include "framework/utils/DecimalDigits.h"

namespace Template::Scripts::Utils {
namespace {
// A float in fixed notation: first to 7 significant digits, as float texts are, then to the
// given number of decimals, halves away from zero.
std::string Fixed(float value, int fractionDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0.0f ? "-Infinity" : "Infinity";
    }
    DecimalDigits d = DecimalDigits::Exact(std::fabs(value));
    d.RoundToLength(7);
    d.RoundToFraction(fractionDigits);
    // The sign is chosen after rounding, so -0.04 to one decimal gives 0.0 without a minus.
    std::string text = (value < 0.0f && !d.IsZero()) ? "-" : "";
    text += d.GetIntegerPart();
    if (fractionDigits > 0) {
        text += '.';
        text += d.GetFractionPart(fractionDigits);
    }
    return text;
}
}  // namespace

void FPSDisplay::Start() {
    SetEnabled(false);
}

void FPSDisplay::Update() {
    // Closes a tenth of the gap per frame: from 0, a steady 0.02 s gives 0.002, then 0.0038, so
    // the rate reads high at first.
    deltaTime += (GetServices().GetClock().GetUnscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::OnGui() {
    const int w = GetServices().GetScreen().GetWidth();
    const int h = GetServices().GetScreen().GetHeight();
    // Integer division: a height of 1080 gives 21, and one below 50 gives 0.
    _fontSize = h * 2 / 100;
    _labelRect = Engine::Rect{0.0f, static_cast<float>(h - _fontSize), static_cast<float>(w),
                              static_cast<float>(_fontSize)};
    _label = FormatLabel(deltaTime);
    GetServices().Get<Engine::Gui>().Label(_labelRect, _label, kLabelColor,
                                           static_cast<float>(_fontSize));
}

std::string FPSDisplay::FormatLabel(float deltaTime) {
    const float milliseconds = deltaTime * 1000.0f;
    const float framesPerSecond = 1.0f / deltaTime;
    return Fixed(milliseconds, 1) + " ms (" + Fixed(framesPerSecond, 0) + " fps)";
}

}  // namespace Template::Scripts::Utils

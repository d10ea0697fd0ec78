/*
 * Binds the UI components to the names that data uses for them. Each chain registers one type,
 * then its fields, enums, properties and actions, mostly through member pointers. Lambdas stand in
 * where a value must pass through a method or an action calls one. Renaming a string here changes
 * what data must say, even if the C++ member keeps its name.
 */
#include "engine/ui/UiRegistration.h"

#include <string>

#include "engine/core/Utf8.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/FieldRange.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraFraming.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr FieldRange kFontSize{0.0, 1000.0};

// Measures characters rather than bytes, so text with multi-byte characters gets the same
// allowance. Exactly kMaxLength still passes.
[[nodiscard]] bool IsShortText(const std::string& text) noexcept {
    return Utf8::CountCharacters(text) <= Text::kMaxLength;
}

}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) {
    // The enum names stand in the order of the enumerators in the class; keep the two in step when
    // adding or moving one.
    registry.Register<Canvas>("Canvas")
        .Enum("renderMode", &Canvas::renderMode, {"ScreenOverlay", "WorldCamera"})
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Enum("scaleMode", &Canvas::scaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"})
        .Field("constantScaleFactor", &Canvas::constantScaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Enum("screenMatchMode", &Canvas::screenMatchMode, {"MatchWidthOrHeight", "Expand"})
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("enabled", &Canvas::enabled);
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    // Only the panel is data. The lens is worked out from it again in every LateUpdate, so there
    // is no lens value to load here.
    registry.Register<CameraFraming>("CameraFraming").Field("panel", &CameraFraming::panel);
    // The fill amount goes through its setter because the member is private and has to stay within
    // 0..1. The colour, enabled and raycastTarget entries are members inherited from Graphic,
    // listed again for Image and for Text.
    registry.Register<Image>("Image")
        .Also<Graphic>()
        .Colour("color", &Image::color)
        .Field("enabled", &Image::enabled)
        .Field("raycastTarget", &Image::raycastTarget)
        .Enum("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
        .Enum("fillOrigin", &Image::fillOrigin, {"Bottom", "Right", "Top", "Left"})
        .Field("fillClockwise", &Image::fillClockwise)
        .Property<float>("fillAmount", [](Image& i, float v) { i.SetFillAmount(v); })
        .Field("picture", &Image::picture)
        .Action("SetNativeSize", [](Image& i) { i.SetNativeSize(); });
    // Each Require comes straight after the field it limits, so keep the pairs together when
    // reordering: the length check goes with the text, the range with the font size.
    registry.Register<Text>("Text")
        .Also<Graphic>()
        .Colour("color", &Text::color)
        .Field("enabled", &Text::enabled)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::text)
        .Require<std::string>(
            IsShortText, "must be at most " + std::to_string(Text::kMaxLength) + " characters long")
        .Field("fontSize", &Text::fontSize)
        .Require<float>(kFontSize, kFontSize.GetRule())
        .Enum("alignment", &Text::alignment,
              {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
               "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    // The Click action runs the same method as a pointer click, so a button that is not clickable
    // ignores it as well. Its result is dropped.
    registry.Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("enabled", &Button::enabled)
        .Field("onClick", &Button::onClick)
        .Action("Click", [](Button& b) { b.Click(); });
}

}  // namespace Engine

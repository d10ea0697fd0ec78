/*
 * Holds one weapon slot and moves it between empty, filling, ready and lifted. SetWeapon looks the
 * weapon up in the configuration, dresses the images and starts a routine that makes the cell
 * ready, at once or after the fill. GetWeapon lifts the picture out, and Reset, Clear or another
 * SetWeapon must follow to settle the cell. The free and ready flags are separate: a filling or
 * lifted cell is neither free nor ready. The scale, punch and slide effects change only how the
 * images look, not these flags.
 */
#include "game/ui/GridCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/system/Configs.h"
#include "game/system/WeaponName.h"
#include "game/ui/CellBurst.h"
#include "game/ui/ScalePop.h"
#include "game/ui/UiPlacement.h"

namespace Project::Scripts::UI::WGrid {
namespace {

// A weapon's pictures are drawn this much larger than their own size.
constexpr float kPictureScale = 1.4f;
constexpr float kSlideSeconds = 0.22f;

Engine::GameObject* ObjectOf(const Engine::Handle<Engine::Image>& image) {
    Engine::Image* i = image.Get();
    return i != nullptr ? &i->GetGameObject() : nullptr;
}

void Show(const Engine::Handle<Engine::Image>& image, bool shown) {
    if (Engine::Image* i = image.Get()) {
        i->enabled = shown;
    }
}

// The badge is the level text's parent object, shown and hidden as a whole.
void ShowBadge(const Engine::Handle<Engine::Text>& level, bool shown) {
    Engine::Text* text = level.Get();
    if (text == nullptr) {
        return;
    }
    Engine::Transform* parent = text->GetTransform().GetParent();
    (parent != nullptr ? parent->GetGameObject() : text->GetGameObject()).SetActive(shown);
}

// The picture at its own size, then larger by the cell's scale; without a picture the image keeps
// its size, so that a weapon without one never grows the image on every fill.
void ShowPicture(const Engine::Handle<Engine::Image>& image,
                 const Engine::Handle<Engine::RectTransform>& layout,
                 const std::shared_ptr<const Engine::Picture>& picture) {
    Engine::Image* i = image.Get();
    if (i == nullptr) {
        return;
    }
    i->picture = picture;
    if (picture == nullptr) {
        return;
    }
    // Going back to the native size first keeps the enlargement from piling up: a 100 by 80
    // picture becomes 140 by 112 on every fill, not 1.4 times the last size.
    i->SetNativeSize();
    // The cached layout is empty until OnSyncStart has run, so the image's own serves as fallback.
    Engine::RectTransform* rect = layout.Get() != nullptr ? layout.Get() : i->GetRectTransform();
    if (rect != nullptr) {
        rect->SetSize(rect->GetRect().GetSize() * kPictureScale);
    }
}

}  // namespace

void GridCell::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(configs);
}

void GridCell::OnSyncStart() {
    bgSpriteR = bGSprite ? bGSprite->GetRectTransform() : nullptr;
    fSpriteR = fSprite ? fSprite->GetRectTransform() : nullptr;
}

void GridCell::SetWeapon(const std::string& index, bool first) {
    // The last weapon's fill must stop first, or it would go on writing fill amounts and mark the
    // new weapon ready too early.
    StopFillUp();
    // Null covers both an absent configuration and an unknown name, so past the check below
    // configs can be used without another test.
    const auto weapon = configs ? configs->GetWeaponInfo(index) : nullptr;
    if (weapon == nullptr) {
        Engine::Log::Error("GridCell \"" + GetGameObject().GetName() + "\": no weapon named \"" +
                           index + "\" in the level's weapon list; the cell is cleared");
        Clear();
        return;
    }
    _name = index;
    ShowBadge(level, true);
    if (Engine::Text* text = level.Get()) {
        text->text = std::to_string(configs->GetWeaponLevel(_name));
    }
    _sprite = weapon->Sprite;
    Show(fRect, true);
    Show(bGSprite, true);
    Show(fSprite, true);
    SetFills(0.0f);
    ShowPicture(bGSprite, bgSpriteR, weapon->BGSprite);
    ShowPicture(fSprite, fSpriteR, weapon->Sprite);
    free = false;
    // Cleared before the routine starts, because with first false the routine sets it to true, and
    // clearing it afterwards could undo that.
    _ready = false;
    // This also ends tweens left on both images, as ScalePop::From finishes them before it sets
    // the small scale.
    PopIn();
    _fillUp = StartRoutine(EnableAfterTime(first));
}

void GridCell::PopIn() {
    for (const auto* image : {&bGSprite, &fSprite}) {
        if (Engine::GameObject* object = ObjectOf(*image)) {
            UI::ScalePop::PopIn(*object);
        }
    }
}

void GridCell::FinishAnimations() {
    for (const auto* image : {&bGSprite, &fSprite}) {
        if (Engine::GameObject* object = ObjectOf(*image)) {
            UI::ScalePop::Finish(*object);
        }
    }
}

void GridCell::Punch() {
    for (const auto* image : {&bGSprite, &fSprite}) {
        if (Engine::GameObject* object = ObjectOf(*image)) {
            UI::ScalePop::Punch(*object);
        }
    }
    for (auto* burst : GetGameObject().GetComponentsInChildren<UI::CellBurst>(true)) {
        burst->Play();
    }
}

void GridCell::SlideHomeFrom(glm::vec2 screenPoint) {
    Engine::GameObject* picture = ObjectOf(fSprite);
    // Without tweens the picture stays at home, since nothing would bring it back from the drop
    // point.
    if (picture == nullptr || !UI::ScalePop::CanTween(*picture)) {
        return;
    }
    // An earlier slide has to end before home is measured, or a point halfway along it would be
    // taken for home.
    UI::ScalePop::Finish(*picture);
    const std::optional<glm::vec2> home = UI::UiPlacement::GetScreenPointOf(*picture);
    if (!home) {
        return;
    }
    UI::UiPlacement::PlaceAt(*picture, screenPoint);
    UI::UiPlacement::MoveTo(*picture, *home, kSlideSeconds).SetEase(Engine::Ease::OutCubic);
}

// Name, free flag and fill amounts stay untouched, so the cell still counts as taken during the
// drag and Reset needs only to show the images again.
std::shared_ptr<const Engine::Picture> GridCell::GetWeapon() {
    FinishAnimations();
    Show(fSprite, false);
    _ready = false;
    return _sprite;
}

void GridCell::Reset() {
    ShowAll(true);
    _ready = true;
}

void GridCell::Clear() {
    // A fill left running would mark the emptied cell ready.
    StopFillUp();
    FinishAnimations();
    ShowAll(false);
    _sprite = nullptr;
    // The one place where a cell becomes free. The flag starts as false, so a cell that was never
    // cleared counts as taken.
    free = true;
    _ready = false;
    _name = kNoWeapon;
}

Engine::Routine GridCell::EnableAfterTime(bool first) {
    if (!first) {
        SetFills(1.0f);
        _ready = true;
        co_return;
    }
    // With an interval of 2 seconds and frames of 0.5, remaining goes 1.5, 1.0, 0.5, 0 and the
    // fill 0.25, 0.5, 0.75, 1. The weapon becomes ready one frame after the fill reaches 1.
    float remaining = WeaponInterval();
    while (remaining > 0.0f) {
        remaining -= GetServices().GetClock().GetDeltaTime();
        SetFills(1.0f - remaining / WeaponInterval());
        co_await Engine::NextFrame{};
    }
    _ready = true;
}

float GridCell::WeaponInterval() const {
    const System::Configs* c = configs.Get();
    return c != nullptr && c->levelConfig ? c->levelConfig->weaponInterval : 0.0f;
}

// Frame and picture get the same amount and so fill together; the background is left out and shows
// whole from the start.
void GridCell::SetFills(float amount) {
    if (Engine::Image* frame = fRect.Get()) {
        frame->SetFillAmount(amount);
    }
    if (Engine::Image* picture = fSprite.Get()) {
        picture->SetFillAmount(amount);
    }
}

void GridCell::ShowAll(bool shown) {
    Show(fRect, shown);
    Show(bGSprite, shown);
    Show(fSprite, shown);
    ShowBadge(level, shown);
}

void GridCell::StopFillUp() {
    _fillUp.Stop();
    _fillUp = {};
}

}  // namespace Project::Scripts::UI::WGrid

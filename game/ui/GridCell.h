#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/decoders/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/di/InjectedMono.h"

namespace Project::Scripts::System {
class Configs;
}

namespace Project::Scripts::UI::WGrid {

// One slot of the weapon grid: shows a weapon's background, picture and level badge, knows whether
// it is free and whether its weapon may be picked up, and fills up a newly supplied weapon.
class GridCell : public Template::Scripts::DI::InjectedMono {
public:
    // Set in the scene. The fill frame, the weapon's background, the weapon's picture, and the
    // level number, whose parent object is the badge.
    Engine::Handle<Engine::Image> fRect;
    Engine::Handle<Engine::Image> bGSprite;
    Engine::Handle<Engine::Image> fSprite;
    Engine::Handle<Engine::Text> level;

    // Puts the weapon named `index` into the cell: ready at once, or, with `first`, after filling
    // up over the level's weapon interval. A name the configuration does not know clears the cell.
    void SetWeapon(const std::string& index, bool first = false);
    // Lifts the weapon out for a drag: hides its picture, the cell stops being ready.
    [[nodiscard]] std::shared_ptr<const Engine::Picture> GetWeapon();
    // Puts a lifted weapon back: shown and ready again, with its name and fills as they were.
    void Reset();
    // Empties the cell, whatever it held.
    void Clear();

    // Shows a merge made in the cell: its weapon punches out and its bursts (a glow behind it, a
    // ring over it) play.
    void Punch();
    // Shows a weapon dropped back: its picture glides from the screen point home.
    void SlideHomeFrom(glm::vec2 screenPoint);

    // The weapon in the cell: "None" once cleared, empty before the cell was ever set or cleared.
    [[nodiscard]] const std::string& GetName() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::shared_ptr<const Engine::Picture>& GetSprite() const noexcept {
        return _sprite;
    }
    void SetSprite(std::shared_ptr<const Engine::Picture> sprite) { _sprite = std::move(sprite); }
    // Ready: the weapon in the cell may be picked up and merged onto.
    [[nodiscard]] bool IsReady() const noexcept { return _ready; }
    void SetReady(bool ready) noexcept { _ready = ready; }
    [[nodiscard]] bool IsFree() const noexcept { return free; }

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Routine EnableAfterTime(bool first);
    [[nodiscard]] float WeaponInterval() const;
    void SetFills(float amount);
    void ShowAll(bool shown);
    void StopFillUp();
    void PopIn();
    void FinishAnimations();

    Engine::Handle<Engine::RectTransform> bgSpriteR;
    Engine::Handle<Engine::RectTransform> fSpriteR;
    bool free = false;
    std::shared_ptr<const Engine::Picture> _sprite;
    std::string _name;
    bool _ready = false;
    Engine::Handle<System::Configs> configs;
    Engine::RoutineHandle _fillUp;
};

}  // namespace Project::Scripts::UI::WGrid

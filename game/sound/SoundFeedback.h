#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/VariantPicker.h"
#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"
#include "framework/ui/FinishLevelHandler.h"
#include "framework/ui/StartMenu.h"
#include "game/general/WallDataR.h"
#include "game/system/OnFire.h"
#include "game/system/OnMerge.h"
#include "game/ui/OnSetClickImageData.h"

namespace Project::Scripts::System {
class Configs;
}

namespace Project::Scripts::Sound {

// The level's sounds, from the signals the game already fires: tap to start, pick-up, drop back,
// merge, launch, breaks and rebuilds, the win and the loss; and the level's background loop,
// which goes with the scene. Presentation only: it changes nothing of the game.
class SoundFeedback : public Template::Scripts::DI::InjectedMono {
public:
    // At most this many break sounds start in one frame; a blast of thirty pieces is one crash.
    static constexpr int kBreaksPerFrame = 3;

    // The background loop of the level's theme; none when empty.
    std::string loop;
    float loopVolume = 0.3f;

    void LateUpdate() override;
    void OnDestroy() override;

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;
    void OnSyncAfterStart() override;

private:
    void OnStartLevel(Template::Scripts::UI::StartMenu::StartMenu::OnStartLevel signal);
    void OnClickImage(UI::OnSetClickImageData data);
    void OnFire(System::OnFire data);
    void OnMerge(System::OnMerge data);
    void OnWall(General::WallDataR data);
    void OnFinish(Template::Scripts::UI::WinLose::FinishLevelHandler::FinishSignal data);
    [[nodiscard]] int TierOf(const std::string& weapon) const;

    Engine::Handle<System::Configs> _configs;
    Engine::VariantPicker _breaks;
    std::uint64_t _breakFrame = 0;
    int _breaksThisFrame = 0;
    // A drag that ended in this frame with neither a launch nor a merge went back to its cell.
    bool _dragging = false;
    bool _dragEnded = false;
    bool _dragUsed = false;
    bool _loopStarted = false;
};

}  // namespace Project::Scripts::Sound

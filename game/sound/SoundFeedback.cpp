#include "game/sound/SoundFeedback.h"

#include "engine/core/RuntimeServices.h"
#include "engine/core/Time.h"
#include "framework/signal/SignalBus.h"
#include "framework/utils/SoundHandler.h"
#include "game/sound/GameSounds.h"
#include "game/system/Configs.h"

namespace Project::Scripts::Sound {
namespace {

constexpr float kBreakVolume = 0.8f;
constexpr float kQuiet = 0.6f;

}  // namespace

void SoundFeedback::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(_configs);
}

void SoundFeedback::OnSyncStart() {
    _signalBus->Sub(*this, &SoundFeedback::OnStartLevel);
    _signalBus->Sub(*this, &SoundFeedback::OnClickImage);
    _signalBus->Sub(*this, &SoundFeedback::OnFire);
    _signalBus->Sub(*this, &SoundFeedback::OnMerge);
    _signalBus->Sub(*this, &SoundFeedback::OnWall);
    _signalBus->Sub(*this, &SoundFeedback::OnFinish);
}

void SoundFeedback::OnSyncAfterStart() {
    if (!loop.empty()) {
        SoundHandler::StartLoop(GetServices(), loop, loopVolume);
        _loopStarted = true;
    }
}

void SoundFeedback::OnDestroy() {
    // The loop belongs to its level; every other sound plays on across the scene load.
    if (_loopStarted) {
        SoundHandler::StopLoop(GetServices());
    }
}

void SoundFeedback::LateUpdate() {
    if (_dragEnded && !_dragUsed) {
        SoundHandler::Play(GetServices(), GameSounds::DropBack, kQuiet);
    }
    _dragEnded = false;
    _dragUsed = false;
}

int SoundFeedback::TierOf(const std::string& weapon) const {
    const System::Configs* configs = _configs.Get();
    return configs != nullptr ? configs->GetWeaponLevel(weapon) : 1;
}

void SoundFeedback::OnStartLevel(Template::Scripts::UI::StartMenu::StartMenu::OnStartLevel) {
    SoundHandler::Play(GetServices(), GameSounds::Start);
}

void SoundFeedback::OnClickImage(UI::OnSetClickImageData data) {
    if (data.Tutorial) {
        return;
    }
    if (data.Set) {
        _dragging = true;
        SoundHandler::Play(GetServices(), GameSounds::PickUp, kQuiet);
    } else if (data.Clear && _dragging) {
        _dragging = false;
        _dragEnded = true;
    }
}

void SoundFeedback::OnFire(System::OnFire data) {
    _dragUsed = true;
    const auto tier = static_cast<float>(TierOf(data.Index));
    SoundHandler::Play(GetServices(), GameSounds::Launch, 0.8f, 1.1f - 0.02f * tier);
}

void SoundFeedback::OnMerge(System::OnMerge data) {
    _dragUsed = true;
    SoundHandler::Play(GetServices(), GameSounds::Merge, 0.9f,
                       GameSounds::MergePitch(TierOf(data.Index)));
}

void SoundFeedback::OnWall(General::WallDataR data) {
    if (data.Destroy) {
        const std::uint64_t frame = GetServices().GetClock().GetFrameCount();
        if (frame != _breakFrame) {
            _breakFrame = frame;
            _breaksThisFrame = 0;
        }
        if (_breaksThisFrame++ >= kBreaksPerFrame) {
            return;
        }
        const int variant = _breaks.Next(GameSounds::BreakVariants) + 1;
        SoundHandler::Play(GetServices(),
                           std::string(GameSounds::BreakPrefix) + std::to_string(variant),
                           kBreakVolume);
    } else if (data.Rebuild) {
        SoundHandler::Play(GetServices(), GameSounds::Rebuild, kQuiet);
    }
}

void SoundFeedback::OnFinish(
    Template::Scripts::UI::WinLose::FinishLevelHandler::FinishSignal data) {
    SoundHandler::Play(GetServices(), data.IsWin ? GameSounds::Win : GameSounds::Fail);
}

}  // namespace Project::Scripts::Sound

#include "game/system/LevelManager.h"

#include <limits>

#include "engine/core/Time.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"
#include "framework/ui/FinishLevelHandler.h"
#include "game/general/OnFinishLevel.h"
#include "game/system/Configs.h"
#include "game/ui/BackUiData.h"

namespace Project::Scripts::System {
namespace {

using FinishSignal = Template::Scripts::UI::WinLose::FinishLevelHandler::FinishSignal;

constexpr int kWinPoints = 20;
constexpr float kFinishDelay = 1.0f;
constexpr float kFadeTime = 3.0f;

}  // namespace

void LevelManager::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::In>(_waitSystem);
    fields.Mark<Template::Scripts::DI::In>(_configs);
}

void LevelManager::Add(float pieces) {
    total += pieces;
}

void LevelManager::Destroy() {
    iSDestroyed = true;
    destroyed += 1.0f;
    CheckLevelInfo();
}

void LevelManager::Repair() {
    destroyed -= 1.0f;
    CheckLevelInfo();
}

void LevelManager::CheckLevelInfo() {
    if (finish) {
        return;
    }
    // check is true while no countdown runs; CheckDestroy clears it, and a new break stops the
    // routine and sets it again. With 3 pieces, one break and its rebuild bring destroyed from 1
    // to 0 and start the countdown; another break cancels it.
    if (iSDestroyed && destroyed == 0.0f && check) {
        _coroutine = StartRoutine(CheckDestroy());
    }
    if (destroyed != 0.0f && !check) {
        _coroutine.Stop();
        check = true;
    }
    // Exact comparison works because destroyed moves in steps of one, which a float holds exactly
    // at such sizes; total must be a whole number too.
    if (destroyed == total) {
        _coroutine.Stop();
        _signalBus->Fire(General::OnFinishLevel{true, true});
        After(kFinishDelay, [this] { _signalBus->Fire(FinishSignal{true, kWinPoints, true}); });
        finish = true;
    }
}

Engine::Routine LevelManager::CheckDestroy() {
    check = false;
    float elapsed = 0.0f;
    while (GetDestroyTime() > elapsed) {
        elapsed += GetServices().GetClock().GetDeltaTime();
        co_await Engine::NextFrame{};
    }
    _signalBus->Fire(General::OnFinishLevel{false, false});
    _signalBus->Fire(UI::BackUiData{kFadeTime});
    After(kFadeTime, [this] {
        _signalBus->Fire(General::OnFinishLevel{false, true});
        After(kFinishDelay, [this] { _signalBus->Fire(FinishSignal{false, 0, true}); });
    });
    finish = true;
    check = true;
}

float LevelManager::GetDestroyTime() const {
    const Configs* configs = _configs.Get();
    if (configs == nullptr || !configs->levelConfig) {
        // Without a level configuration there is no time after which a rebuilt wall wins.
        return std::numeric_limits<float>::infinity();
    }
    return configs->levelConfig->destroyTime;
}

void LevelManager::After(float seconds, std::function<void()> call) {
    if (auto* wait = _waitSystem.Get()) {
        wait->WaitRoutine(seconds, Engine::Handle<Engine::Object>(this), std::move(call));
    }
}

}  // namespace Project::Scripts::System

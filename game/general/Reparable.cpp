/*
 * Keeps the list of a wall's fallen pieces and reports each change to the signal bus and the
 * level. OnSyncStart collects the pieces and has to run before OnSyncAfterStart, which announces
 * their number and offers the repair points to the bots. A broken piece comes in through
 * AddDestroyed, which hands the bots two callbacks: StartRepair shows the building effect, and
 * Repair brings the piece back and takes it off the list.
 */
#include "game/general/Reparable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Scene.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/general/ReparableObject.h"
#include "game/general/WallDataR.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"

namespace Project::Scripts::General {
namespace {

// However short the rebuild, the building effect stops this long after it started.
constexpr float kBuildingEffectStop = 10.0f;

}  // namespace

void Reparable::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    using Template::Scripts::DI::In;
    fields.Mark<In>(_botsRepairManager);
    fields.Mark<In>(_levelManager);
    fields.Mark<In>(_waitSystem);
    fields.Mark<In>(_configs);
}

void Reparable::OnSyncStart() {
    // Only active pieces are collected, so one that is hidden at the start is missing from the
    // announced number.
    for (ReparableObject* piece : GetGameObject().GetComponentsInChildren<ReparableObject>()) {
        reparableObjects.emplace_back(piece);
    }
    const glm::vec3 wallPosition = GetTransform().GetPosition();
    for (const auto& point : repairPoints) {
        if (Engine::GameObject* p = point.Get()) {
            p->GetTransform().LookAt(wallPosition);
        }
    }
}

void Reparable::OnSyncAfterStart() {
    const auto count = static_cast<std::int32_t>(reparableObjects.size());
    WallDataR added;
    added.pieces = count;
    added.Add = true;
    _signalBus->Fire(added);
    if (auto* level = _levelManager.Get()) {
        level->Add(static_cast<float>(count));
    }
    if (auto* bots = _botsRepairManager.Get()) {
        for (const auto& point : repairPoints) {
            bots->AddPoint(point);
        }
    }
}

void Reparable::AddDestroyed(Engine::Handle<ReparableObject> reparableObject) {
    // Listed before anyone is told, because Repair ignores a piece that is not on the list.
    destroyedObjects.push_back(reparableObject);
    WallDataR destroyed;
    destroyed.Destroy = true;
    _signalBus->Fire(destroyed);
    if (auto* level = _levelManager.Get()) {
        level->Destroy();
    }
    // The level may have ended just now; the piece still goes to the bots.
    const ReparableObject* piece = reparableObject.Get();
    if (piece == nullptr) {
        return;
    }
    // An empty handle when the wall has no live repair point; it is passed on as it is.
    const Engine::Handle<Engine::GameObject> point =
        GetClosest(piece->GetTransform().GetPosition());
    if (auto* bots = _botsRepairManager.Get()) {
        // The callbacks hold a handle instead of the bare pointer, so a call that comes after the
        // wall is gone does nothing.
        const Engine::Handle<Reparable> self(this);
        bots->AddDestroyed(
            point, reparableObject,
            [self](Engine::Handle<ReparableObject> p) {
                if (Reparable* wall = self.Get()) {
                    wall->Repair(p);
                }
            },
            [self](Engine::Handle<ReparableObject> p) {
                if (Reparable* wall = self.Get()) {
                    wall->StartRepair(p);
                }
            });
    }
}

void Reparable::StartRepair(Engine::Handle<ReparableObject> reparableObject) {
    ReparableObject* piece = reparableObject.Get();
    if (destroyedObjects.empty() || piece == nullptr) {
        return;
    }
    if (Engine::ParticleEffect* effect = piece->ParticleSystem().Get()) {
        effect->GetGameObject().SetActive(true);
        effect->Play();
    } else if (const Engine::Template* building = GetBuildingEffectTemplate()) {
        // Made once per piece and kept for every later rebuild; a fresh copy plays by itself.
        Engine::GameObject& copy = GetScene().Instantiate(*building);
        copy.GetTransform().SetPosition(piece->GetTransform().GetPosition());
        // Kept on the piece so that the next rebuild takes the branch above and both Repair and
        // the delayed stop can find the effect.
        piece->SetParticleSystem(copy.GetComponentInChildren<Engine::ParticleEffect>());
    }
    if (auto* wait = _waitSystem.Get()) {
        wait->WaitRoutine(kBuildingEffectStop, Engine::Handle<Engine::Object>(this),
                          [reparableObject] {
                              // Piece and effect are looked up again when the time is up, since
                              // either may be gone by then.
                              const ReparableObject* p = reparableObject.Get();
                              if (p == nullptr) {
                                  return;
                              }
                              if (Engine::ParticleEffect* effect = p->ParticleSystem().Get()) {
                                  effect->Stop();
                              }
                          });
    }
}

void Reparable::Repair(Engine::Handle<ReparableObject> reparableObject) {
    ReparableObject* piece = reparableObject.Get();
    // Only a piece that is down now can be rebuilt: anything else would count a piece back that
    // was never counted as destroyed.
    const auto listed =
        std::find(destroyedObjects.begin(), destroyedObjects.end(), reparableObject);
    // The null test covers a piece that was destroyed for good while its entry stayed on the list.
    if (piece == nullptr || listed == destroyedObjects.end()) {
        return;
    }
    if (Engine::ParticleEffect* effect = piece->ParticleSystem().Get()) {
        effect->Stop();
    }
    piece->GetGameObject().SetActive(true);
    piece->curH = piece->totalHl;
    // Erased before the bus and the level hear of it, so a listener that calls back finds the
    // piece off the list. The iterator is still valid because nothing above changes the list.
    destroyedObjects.erase(listed);
    WallDataR rebuilt;
    rebuilt.Rebuild = true;
    _signalBus->Fire(rebuilt);
    if (auto* level = _levelManager.Get()) {
        level->Repair();
    }
}

// Goes through the live points and keeps the nearest. On a tie the earlier one stays: distances of
// 4, 2 and 2 yield the second point. Without a live point the handle stays empty.
Engine::Handle<Engine::GameObject> Reparable::GetClosest(glm::vec3 repPosition) const {
    Engine::Handle<Engine::GameObject> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& point : repairPoints) {
        const Engine::GameObject* p = point.Get();
        if (p == nullptr) {
            continue;
        }
        const float distance = glm::distance(p->GetTransform().GetPosition(), repPosition);
        // The first live point is taken whatever its distance, even one that compares false, such
        // as NaN.
        if (best.IsNone() || bestDistance > distance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

// Null when there is no configuration or no effect in it, and StartRepair then makes none. The
// configuration keeps ownership, so the pointer is for immediate use.
const Engine::Template* Reparable::GetBuildingEffectTemplate() const {
    const System::Configs* configs = _configs.Get();
    if (configs == nullptr || !configs->GConfigs) {
        return nullptr;
    }
    return configs->GConfigs->BuildingEffect.get();
}

}  // namespace Project::Scripts::General

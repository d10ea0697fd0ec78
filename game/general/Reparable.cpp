#include "game/general/Reparable.h"

#include "framework/runtime_utils/WaitSystem.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"

namespace Project::Scripts::General {

void Reparable::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    using Template::Scripts::DI::In;
    fields.Mark<In>(_botsRepairManager);
    fields.Mark<In>(_levelManager);
    fields.Mark<In>(_waitSystem);
    fields.Mark<In>(_configs);
}

void Reparable::OnSyncStart() {
    for (ReparableObject* piece : GetGameObject().GetComponentsInChildren<ReparableObject>()) {
        reparableObjects.emplace_back(piece);
    }
}

void Reparable::OnSyncAfterStart() {}

void Reparable::AddDestroyed(Engine::Handle<ReparableObject> reparableObject) {
    destroyedObjects.push_back(reparableObject);
}

void Reparable::StartRepair(Engine::Handle<ReparableObject>) {}

void Reparable::Repair(Engine::Handle<ReparableObject> reparableObject) {
    std::erase(destroyedObjects, reparableObject);
}

Engine::Handle<Engine::GameObject> Reparable::GetClosest(glm::vec3) const {
    return repairPoints.empty() ? Engine::Handle<Engine::GameObject>() : repairPoints.front();
}

}  // namespace Project::Scripts::General

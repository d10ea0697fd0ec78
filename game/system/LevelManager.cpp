#include "game/system/LevelManager.h"

#include "framework/runtime_utils/WaitSystem.h"
#include "game/system/Configs.h"

namespace Project::Scripts::System {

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

void LevelManager::CheckLevelInfo() {}

Engine::Routine LevelManager::CheckDestroy() {
    co_return;
}

}  // namespace Project::Scripts::System

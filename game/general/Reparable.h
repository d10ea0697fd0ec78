#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::RuntimeUtils {
class WaitSystem;
}
namespace Project::Scripts::BotManagers {
class BotsRepairManager;
}
namespace Project::Scripts::System {
class Configs;
class LevelManager;
}  // namespace Project::Scripts::System

namespace Project::Scripts::General {

class ReparableObject;

// A wall of pieces: it keeps the pieces and those destroyed now, reports breaks and rebuilds to
// the level and the wall bar, and hands each broken piece to the bots' bookkeeping.
class Reparable : public Template::Scripts::DI::InjectedMono {
public:
    // Where bots stand to rebuild; at least one.
    std::vector<Engine::Handle<Engine::GameObject>> repairPoints;

    // Records and reports a broken piece, then hands it to the bots.
    void AddDestroyed(Engine::Handle<ReparableObject> reparableObject);
    // A bot starts building the piece: its building effect shows.
    void StartRepair(Engine::Handle<ReparableObject> reparableObject);
    // A bot has built the piece: it stands whole again.
    void Repair(Engine::Handle<ReparableObject> reparableObject);
    // The repair point nearest to a world position; the earliest of equally near ones.
    [[nodiscard]] Engine::Handle<Engine::GameObject> GetClosest(glm::vec3 repPosition) const;

    [[nodiscard]] const std::vector<Engine::Handle<ReparableObject>>& GetDestroyedObjects()
        const noexcept {
        return destroyedObjects;
    }
    [[nodiscard]] const std::vector<Engine::Handle<ReparableObject>>& GetReparableObjects()
        const noexcept {
        return reparableObjects;
    }

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;
    void OnSyncAfterStart() override;

private:
    [[nodiscard]] const Engine::Template* GetBuildingEffectTemplate() const;

    Engine::Handle<BotManagers::BotsRepairManager> _botsRepairManager;
    Engine::Handle<System::LevelManager> _levelManager;
    Engine::Handle<Template::Scripts::RuntimeUtils::WaitSystem> _waitSystem;
    Engine::Handle<System::Configs> _configs;
    std::vector<Engine::Handle<ReparableObject>> destroyedObjects;
    std::vector<Engine::Handle<ReparableObject>> reparableObjects;
};

}  // namespace Project::Scripts::General

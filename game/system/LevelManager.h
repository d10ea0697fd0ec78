#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::RuntimeUtils {
class WaitSystem;
}

namespace Project::Scripts::System {

class Configs;

// Decides how a level ends: won when every piece of the wall is down at once, lost when a damaged
// wall has been rebuilt and then stands whole for the level's destroy time.
class LevelManager : public Template::Scripts::DI::InjectedMono {
public:
    // The wall's piece count, announced at its second start pass.
    void Add(float pieces);
    // A piece broke.
    void Destroy();
    // A piece was rebuilt.
    void Repair();

    [[nodiscard]] float GetTotal() const noexcept { return total; }
    [[nodiscard]] float GetDestroyed() const noexcept { return destroyed; }
    [[nodiscard]] bool IsFinished() const noexcept { return finish; }

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;

private:
    void CheckLevelInfo();
    // The countdown to a loss once the wall stands whole again.
    Engine::Routine CheckDestroy();
    // The level's destroy time, read anew on every call.
    [[nodiscard]] float GetDestroyTime() const;
    void After(float seconds, std::function<void()> call);

    Engine::Handle<Template::Scripts::RuntimeUtils::WaitSystem> _waitSystem;
    Engine::Handle<Configs> _configs;
    float total = 0.0f;
    float destroyed = 0.0f;
    bool iSDestroyed = false;
    bool finish = false;
    bool check = true;
    Engine::RoutineHandle _coroutine;
};

}  // namespace Project::Scripts::System

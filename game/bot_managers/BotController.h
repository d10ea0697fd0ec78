#pragma once

#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"

namespace Project::Scripts::General {
struct OnFinishLevel;
}
namespace Project::Scripts::System {
class Saves;
}

namespace Project::Scripts::BotManagers {

class BotStateMachine;

// A bot's driver: keeps the bot out of the two tutorial levels, starts its state machine, and
// switches it to its end state when the level finishes.
class BotController : public Template::Scripts::DI::InjectedMono {
public:
    void OnFinishLevel(General::OnFinishLevel obj);

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;
    void OnSyncAfterStart() override;

private:
    [[nodiscard]] bool InTutorialLevel() const;

    Engine::Handle<BotStateMachine> stateMachine;
    Engine::Handle<System::Saves> _saves;
};

}  // namespace Project::Scripts::BotManagers

#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::Monetization {

class MoneySystem;

// A UI text that shows the player's balance as it stood when the scene started.
class MoneyText : public DI::InjectedMono {
protected:
    void DeclareFields(DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Handle<MoneySystem> _money;
    Engine::Handle<Engine::Text> _text;
};

}  // namespace Template::Scripts::Monetization

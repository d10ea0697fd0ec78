#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::Monetization {

// A UI text that shows the level number, "LEVEL 3" or just "3", as it stood when the scene started.
class LevelText : public DI::InjectedMono {
public:
    void SetUsePrefix(bool usePrefix) noexcept { _usePrefix = usePrefix; }

protected:
    void DeclareFields(DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    bool _usePrefix = true;
    Engine::Handle<Engine::Text> _text;
};

}  // namespace Template::Scripts::Monetization

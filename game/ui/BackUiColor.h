#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "framework/di/InjectedMono.h"
#include "game/ui/BackUiData.h"

namespace Project::Scripts::UI {

// A background image that starts transparent and fades in on request, as the level is lost.
class BackUiColor : public Template::Scripts::DI::InjectedMono {
public:
    // Fades the image's alpha to 1 over obj.Time seconds; its colour stays the scene's.
    void StartBack(BackUiData obj);

protected:
    void DeclareFields(Template::Scripts::DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    Engine::Handle<Engine::Image> _image;
};

}  // namespace Project::Scripts::UI

/*
 * Makes an image fully transparent at the start, then fades it in when a BackUiData signal
 * arrives, taking the seconds that the signal carries.
 */
#include "game/ui/BackUiColor.h"

#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"
#include "framework/signal/SignalBus.h"

namespace Project::Scripts::UI {

void BackUiColor::DeclareFields(Template::Scripts::DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<Template::Scripts::DI::Get>(_image);
}

void BackUiColor::OnSyncStart() {
    if (Engine::Image* image = _image.Get()) {
        image->color.a = 0.0f;
    } else {
        Engine::Log::Error("BackUiColor \"" + GetGameObject().GetName() +
                           "\": no Image on its object to fade");
    }
    // Subscribed even when the image is missing; StartBack looks it up again and then does
    // nothing.
    _signalBus->Sub(*this, &BackUiColor::StartBack);
}

void BackUiColor::StartBack(BackUiData obj) {
    if (Engine::Image* image = _image.Get()) {
        Engine::Tween::FadeImage(*image, 1.0f, obj.Time);
    }
}

}  // namespace Project::Scripts::UI

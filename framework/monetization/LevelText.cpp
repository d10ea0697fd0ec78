#include "framework/monetization/LevelText.h"

#include <string>

#include "framework/levels/SceneProgression.h"

namespace Template::Scripts::Monetization {

void LevelText::DeclareFields(DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<DI::Get>(_text);
}

void LevelText::OnSyncStart() {
    // Without a text or a progression there is nothing to show; the label keeps what it was made
    // with.
    Engine::Text* text = _text.Get();
    const Levels::SceneProgression* progression = _sceneProgression.Get();
    if (text == nullptr || progression == nullptr) {
        return;
    }
    const std::string level = std::to_string(progression->TotalFinishedScenes());
    text->text = _usePrefix ? "LEVEL " + level : level;
}

}  // namespace Template::Scripts::Monetization

/*
 * Fills a UI label with the level number. OnSyncStart does the whole job in one pass: it takes the
 * text and the progression from their handles, then either writes the label or logs what is
 * missing and leaves.
 */
#include "framework/monetization/LevelText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/levels/SceneProgression.h"

namespace Template::Scripts::Monetization {

void LevelText::DeclareFields(DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<DI::Get>(_text);
}

void LevelText::OnSyncStart() {
    Engine::Text* text = _text.Get();
    const Levels::SceneProgression* progression = _sceneProgression.Get();
    if (text == nullptr || progression == nullptr) {
        // The scene is put together wrongly; the label keeps what it was made with.
        const char* missing =
            text == nullptr ? (progression == nullptr ? "text and no SceneProgression" : "text")
                            : "SceneProgression";
        Engine::Log::Error("LevelText on '" + GetGameObject().GetName() + "' has no " + missing +
                           ": the level is not shown");
        return;
    }
    // No 1 is added here, since TotalFinishedScenes already returns the number shown to the
    // player.
    const std::string level = std::to_string(progression->TotalFinishedScenes());
    text->text = _usePrefix ? "LEVEL " + level : level;
}

}  // namespace Template::Scripts::Monetization

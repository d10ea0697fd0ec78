#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::Analytics {
class AnalyticsHandler;
}

namespace Template::Scripts::Levels {

// The order of the level scenes and the player's place in it, kept in the preference store: build
// order first, then random level scenes once the last one is finished. Reports level start, finish
// and restart.
class SceneProgression : public DI::InjectedMono {
public:
    static constexpr std::string_view CurrentSceneKey = "CurrentScene";
    static constexpr std::string_view TotalFinishedScenesKey = "TotalFinishedScenes";

    // The build index of the level being played or due next; read from the store on every call.
    [[nodiscard]] int CurrentScene() const;
    void SetCurrentScene(int value);
    // The level number shown to the player: 1 plus the levels finished with the next-level action.
    [[nodiscard]] int TotalFinishedScenes() const;
    void SetTotalFinishedScenes(int value);

    // Loads the level that is due, first bringing the stored index into the level scenes.
    void LoadNextSceneFromFirstScene();
    // Counts and reports the finished level, then loads the following one: the next in build
    // order, or after the last one a random level when isFinalRandom is set, else the last again.
    void LoadNextScene(bool isFinalRandom = false);
    // Reports a restart and loads the current level again.
    void ReloadScene();

protected:
    void DeclareFields(DI::FieldList& fields) override;
    // Reports the start of a level scene; the first scene reports nothing.
    void OnSyncAfterStart() override;

private:
    // Brings the stored index into the level scenes, 1 to n - 1, and stores what it brought.
    void KeepCurrentSceneAmongLevels();

    Engine::Handle<Analytics::AnalyticsHandler> _analytics;
};

}  // namespace Template::Scripts::Levels

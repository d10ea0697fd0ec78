#include "game/system/Saves.h"

#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/levels/SceneProgression.h"

namespace Project::Scripts::System {

int Saves::TotalFinishedScenes() const {
    if (const auto* progression = _sceneProgression.Get()) {
        return progression->TotalFinishedScenes();
    }
    // Without a progression component the count is still the stored one.
    return GetServices().Get<Engine::PreferenceStore>().GetInt(
        Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey, 1);
}

bool Saves::IsFirstLevelOne() const {
    // Progress alone would make any level the lesson when edited progress, or a level opened
    // directly, still reads as the first: on a later level its two cells and no supply would
    // never let the wall fall. A scene made outside the build list goes by progress alone.
    if (GetScene().GetBuildIndex() > LessonBuildIndex) {
        return false;
    }
    return GetServices().Get<Engine::PreferenceStore>().GetInt(FirstLevelOneKey, 0) == 0 &&
           TotalFinishedScenes() == 1;
}

bool Saves::IsFirstLevelTwo() const {
    return GetServices().Get<Engine::PreferenceStore>().GetInt(FirstLevelTwoKey, 0) == 0 &&
           TotalFinishedScenes() == 2;
}

void Saves::FirstLevelOneFinished() {
    GetServices().Get<Engine::PreferenceStore>().SetInt(FirstLevelOneKey, 1);
}

void Saves::FirstLevelTwoFinished() {
    GetServices().Get<Engine::PreferenceStore>().SetInt(FirstLevelTwoKey, 1);
}

}  // namespace Project::Scripts::System

#include "game/system/Saves.h"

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

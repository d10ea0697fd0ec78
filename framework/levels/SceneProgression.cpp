#include "framework/levels/SceneProgression.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/analytics/AnalyticsHandler.h"

namespace Template::Scripts::Levels {
namespace {

constexpr int kFirstLevelScene = 1;

}  // namespace

int SceneProgression::CurrentScene() const {
    return GetServices().Get<Engine::PreferenceStore>().GetInt(CurrentSceneKey, kFirstLevelScene);
}

void SceneProgression::SetCurrentScene(int value) {
    GetServices().Get<Engine::PreferenceStore>().SetInt(CurrentSceneKey, value);
}

int SceneProgression::TotalFinishedScenes() const {
    return GetServices().Get<Engine::PreferenceStore>().GetInt(TotalFinishedScenesKey, 1);
}

void SceneProgression::SetTotalFinishedScenes(int value) {
    GetServices().Get<Engine::PreferenceStore>().SetInt(TotalFinishedScenesKey, value);
}

void SceneProgression::KeepCurrentSceneAmongLevels() {
    const int n = GetRuntime().GetSceneCountInBuildList();
    if (CurrentScene() >= n) {
        SetCurrentScene(n - 1);
    }
    // The first scene is no level to play, and an index below it is no scene at all.
    if (CurrentScene() <= 0) {
        SetCurrentScene(kFirstLevelScene);
    }
}

void SceneProgression::LoadNextSceneFromFirstScene() {
    KeepCurrentSceneAmongLevels();
    GetRuntime().LoadScene(CurrentScene());
}

void SceneProgression::LoadNextScene(bool isFinalRandom) {
    // Saturates as the money does: a count at the top of the range stays there.
    const int finished = TotalFinishedScenes();
    if (finished < std::numeric_limits<int>::max()) {
        SetTotalFinishedScenes(finished + 1);
    }
    _analytics->LevelFinish(CurrentScene());

    // Never moves back: a stored index already beyond the open scene stays.
    const int next = GetScene().GetBuildIndex() + 1;
    if (CurrentScene() < next) {
        SetCurrentScene(next);
    }

    const int n = GetRuntime().GetSceneCountInBuildList();
    const int current = CurrentScene();
    if (current < n) {
        GetRuntime().LoadScene(current);
    } else if (isFinalRandom) {
        // The index stays at n or above, which marks the random phase for every later level.
        GetRuntime().LoadScene(Engine::Random::Range(kFirstLevelScene, n));
    } else {
        GetRuntime().LoadScene(n - 1);
    }
}

void SceneProgression::ReloadScene() {
    _analytics->Restart(CurrentScene());
    KeepCurrentSceneAmongLevels();
    GetRuntime().LoadScene(CurrentScene());
}

void SceneProgression::DeclareFields(DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<DI::In>(_analytics);
}

void SceneProgression::OnSyncAfterStart() {
    if (GetScene().GetBuildIndex() > 0) {
        _analytics->LevelStart(CurrentScene());
    }
}

}  // namespace Template::Scripts::Levels

/*
 * Waits two frames after starting, then brings up the analytics and attribution SDKs, sets the
 * frame rate and loads the level that is due. The work sits in a routine because it has to suspend
 * between frames.
 */
#include "framework/first_scene/FirstScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/Application.h"
#include "engine/platform/AttributionConfig.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/AttributionSdkComponent.h"
#include "engine/platform/AttributionSettings.h"
#include "framework/levels/SceneProgression.h"

namespace Template::Scripts::FirstScene {

void FirstScene::Start() {
    StartRoutine(HandOver());
}

Engine::Routine FirstScene::HandOver() {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    VantorV2();
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    // The base class has this field filled at waking, ahead of Start, so the routine can use it
    // without fetching the service itself.
    _sceneProgression->LoadNextSceneFromFirstScene();
}

void FirstScene::VantorV2() {
    Engine::AnalyticsSdk& analytics = GetServices().Get<Engine::AnalyticsSdk>();
    // An SDK that is already running is only told of the activation, so it is not initialised
    // twice.
    if (analytics.IsInitialized()) {
        analytics.ActivateApp();
    } else {
        analytics.Init({}, {});
    }

    Engine::AttributionConfig config(Engine::AttributionSettings::GetAppToken(),
                                     Engine::AttributionEnvironment::Production, true);
    config.logLevel = Engine::AttributionLogLevel::Info;
    config.sendInBackground = true;

    GetScene().CreateObject("AttributionSdk").AddComponent<Engine::AttributionSdkComponent>();
    GetServices().Get<Engine::AttributionSdk>().Start(config);
}

}  // namespace Template::Scripts::FirstScene

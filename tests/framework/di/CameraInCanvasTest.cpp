/*
 * Checks that a canvas receives the camera that sits beside the scene's camera handler, with both
 * objects built in one scope and a single frame stepped afterwards.
 */
#include <gtest/gtest.h>

#include "DiScene.h"
#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/di/CameraHandler.h"
#include "framework/di/InjectCameraInCanvas.h"

using namespace DiTest;
using Template::Scripts::DI::CameraHandler;
using Template::Scripts::DI::InjectCameraInCanvas;

TEST_F(DiScene, CanvasIsPlacedThroughTheCameraOfTheScenesCameraHandler) {
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    {
        Engine::Scene::BuildScope build(scene);
        // The canvas is created before the container and the camera, so the result cannot depend
        // on the injected object being there first.
        Engine::GameObject& ui = scene.CreateObject("Ui");
        canvas = &ui.AddComponent<Engine::Canvas>();
        ui.AddComponent<InjectCameraInCanvas>();
        MakeSystem();
        Engine::GameObject& rig = scene.CreateObject("Rig");
        Engine::GameObject& eye = scene.CreateObject("Eye", &rig.GetTransform());
        camera = &eye.AddComponent<Engine::Camera>();
        eye.AddComponent<CameraHandler>();
    }
    rt.Step(kDt);

    EXPECT_TRUE(canvas->worldCamera == Engine::Handle<Engine::Camera>(camera));
    // The camera could be set while something else goes wrong, so the log must be empty too.
    EXPECT_TRUE(log.GetLines().empty());
}

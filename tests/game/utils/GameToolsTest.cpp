/*
 * Creates two tool components by their registered names, runs three frames and checks that both
 * are still on their object and that it has not moved.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/registry/ComponentRegistry.h"
#include "game/editor/ChangeAllTexdtuireToDTX5.h"
#include "game/editor/EditorRegistration.h"
#include "game/utils/CaptureScreenShot.h"
#include "game/utils/UtilsRegistration.h"

TEST(GameTools, ScenesCanCarryTheEditingToolsWhichDoNothing) {
    Engine::ComponentRegistry registry;
    Project::Utils::RegisterUtilsComponents(registry);
    Project::Scripts::Editor::RegisterEditorComponents(registry);
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    Engine::GameObject& tools = scene.CreateObject("Tools");
    // The result of Find is used unchecked, so a name missing from the registry stops the test
    // here and not at an expectation.
    registry.Find("CaptureScreenShot")->create(tools);
    registry.Find("ChangeAllTexdtuireToDTX5")->create(tools);
    runtime.RunFrames(3, 1.0f / 60.0f);
    EXPECT_NE(tools.GetComponent<Project::Utils::CaptureScreenShot>(), nullptr);
    EXPECT_NE(tools.GetComponent<Project::Scripts::Editor::ChangeAllTexdtuireToDTX5>(), nullptr);
    EXPECT_EQ(tools.GetTransform().GetPosition(), glm::vec3(0.0f));
}

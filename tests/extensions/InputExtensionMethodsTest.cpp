/*
 * Checks that a drag direction is the sign of the pointer's position minus the click point, taken
 * for x and y separately.
 */
#include "extensions/InputExtensionMethods.h"

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

using MCorvelUtils::ExtensionMethods::InputExtensionMethods;

TEST(InputExtensionMethods, GetDragDirectionGivesTheSignOfEachAxisFromTheClickPoint) {
    Engine::Runtime runtime;
    runtime.OpenEmptyScene();
    auto& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
    script.PointerMove({200, 300});
    // The step brings the scripted move into the InputState that the loop reads.
    runtime.Step(1.0f / 60.0f);
    const struct {
        glm::vec2 click;
        glm::vec2 expected;
    } cases[] = {
        {{200, 300}, {0, 0}},  {{100, 100}, {1, 1}}, {{250, 400}, {-1, -1}},
        {{200, 400}, {0, -1}}, {{150, 300}, {1, 0}},
    };
    // From click (200, 400) to pointer (200, 300), x differs by 0 and y by -100, which gives (0,
    // -1).
    for (const auto& c : cases) {
        EXPECT_EQ(InputExtensionMethods::GetDragDirection(
                      c.click, runtime.GetServices().Get<Engine::InputState>()),
                  c.expected)
            << c.click.x << ", " << c.click.y;
    }
}

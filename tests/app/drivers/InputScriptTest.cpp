/*
 * Checks scripted input, one JSON event per line, from its text to what a game reads. The first
 * test only parses, and looks at the errors and entries that Parse leaves. The second moves a
 * parsed script into a backend, installs that as a runtime's input, steps frames and reads the
 * outcome through InputState.
 */
#include "app/drivers/InputScript.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using Wallsmash::InputScript;

TEST(InputScript, ReportsEachBadLineWithItsNumberAndKeepsTheRest) {
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"{\"t\": 0.5, \"type\": \"down\"", "not valid JSON"},
        {"[1, 2]", "an event is a JSON object"},
        {"{\"type\": \"down\", \"x\": 1, \"y\": 2}", "\"t\" must be"},
        {"{\"t\": -1, \"type\": \"down\", \"x\": 1, \"y\": 2}", "\"t\" must be"},
        {"{\"t\": 1, \"type\": \"tap\", \"x\": 1, \"y\": 2}", "unknown \"type\" \"tap\""},
        {"{\"t\": 1, \"type\": \"down\", \"x\": 1}", "\"x\" and \"y\" must both be numbers"},
        {"{\"t\": 1, \"type\": \"up\"}", "needs \"x\" and \"y\", or a \"target\""},
        {"{\"t\": 1, \"type\": \"wheel\"}", "needs a number \"delta\""},
        {"{\"t\": 1, \"type\": \"key\", \"key\": \"nokey\", \"down\": true}", "unknown \"key\""},
        {"{\"t\": 1, \"type\": \"key\", \"key\": \"space\"}", "exactly one of"},
    };
    for (const Case& c : cases) {
        std::string text =
            std::string("{\"t\": 0, \"type\": \"move\", \"x\": 3, \"y\": 4}\n\n") + c.line + "\n";
        InputScript script = InputScript::Parse(text);
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        EXPECT_EQ(script.errors[0].rfind("line 3: ", 0), 0u) << script.errors[0];
        EXPECT_NE(script.errors[0].find(c.problem), std::string::npos) << script.errors[0];
        EXPECT_EQ(script.entries.size(), 1u);
    }
}

TEST(InputScript, ReplaysEventsAtTheirTimesAndAimsAtTargetsWhenDue) {
    // The release is written before the press but falls due after it, so the replay has to go by
    // time and not by the order of lines.
    InputScript script = InputScript::Parse(
        "{\"t\": 0.5, \"type\": \"up\", \"target\": \"Canvas/Start\"}\n"
        "{\"t\": 0.25, \"type\": \"down\", \"target\": \"Canvas/Start\"}\n"
        "{\"t\": 0.75, \"type\": \"key\", \"key\": \"space\", \"down\": true}\n");
    ASSERT_TRUE(script.errors.empty());
    Engine::RuntimeSettings portrait;
    portrait.screenWidth = 1080;
    portrait.screenHeight = 1920;
    Engine::Runtime rt(portrait);
    auto& input = rt.AddSubsystem<Engine::Input>(
        std::make_unique<Wallsmash::InputScriptBackend>(std::move(script), rt));
    (void)input;
    Engine::Scene& scene = rt.OpenEmptyScene();
    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    Engine::GameObject& button = scene.CreateObject("Start", &canvas.GetTransform());
    auto& rect = button.AddComponent<Engine::RectTransform>();
    // Equal anchors leave the size to sizeDelta and put the button at half the width and a quarter
    // of the height: 0.5 * 1080 = 540 and 0.25 * 1920 = 480, the point the press must land on.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.25f};
    rect.sizeDelta = {200.0f, 100.0f};

    int downFrame = 0;
    int upFrame = 0;
    glm::vec2 downAt{0.0f};
    for (int frame = 1; frame <= 60; ++frame) {
        rt.Step(1.0f / 60.0f);
        if (rt.GetServices().Get<Engine::InputState>().GetMouseButtonDown(0)) {
            downFrame = frame;
            downAt = rt.GetServices().Get<Engine::InputState>().GetMousePosition();
        }
        if (rt.GetServices().Get<Engine::InputState>().GetMouseButtonUp(0)) {
            upFrame = frame;
        }
    }
    // At 60 steps a second, 0.25 s is reached on frame 15 and 0.5 s on frame 30.
    EXPECT_EQ(downFrame, 15);
    EXPECT_EQ(upFrame, 30);
    EXPECT_NEAR(downAt.x, 540.0f, 0.5f);
    EXPECT_NEAR(downAt.y, 480.0f, 0.5f);
    // The key goes down at 0.75 s, frame 45, and no line lets it go, so it is still held after
    // frame 60.
    EXPECT_TRUE(rt.GetServices().Get<Engine::InputState>().GetKey(Engine::KeyCode::Space));
}

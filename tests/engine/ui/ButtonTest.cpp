/*
 * Tests Button both through simulated pointer input and through direct calls to Click. The fixture
 * builds a canvas with a button, a label on it and a cover image that starts switched off. The
 * scripted backend feeds presses and releases at chosen frames, the event system turns them into
 * clicks, and the onClick action counts them. A click needs press and release on the same
 * reachable, interactable button, and onClick runs its named actions in the order they were added.
 */
#include "engine/ui/Button.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Engine::Button;
using Engine::Image;
using When = Wallsmash::ScriptedInputBackend::When;

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        runtime.AddSubsystem<Engine::EventSystem>();
        Engine::Canvas& canvas = MakeCanvas("Canvas");
        Image& background = MakeElement<Image>("Start", canvas, {100, 100, 200, 80});
        button = &background.GetGameObject().AddComponent<Button>();
        button->onClick.Add("Game.Start", [this] { ++clicks; });
        // A label on the button: hits on it go to the button.
        MakeElement<Engine::Text>("Label", background, {20, 20, 100, 40});
        // Spans x from 250 to 450 while the button spans 100 to 300, so it hides only the button's
        // last 50 units. A press at x 280 meets the cover, and one at 150 meets the button.
        cover = &MakeElement<Image>("Cover", canvas, {250, 100, 200, 200});
        // Off by default, so that it takes part only in the cases that ask for it.
        cover->GetGameObject().SetActive(false);
    }

    // Member initializers run before the constructor's body, so the input subsystem is already
    // there when the event system is added.
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
    Button* button = nullptr;
    Image* cover = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnAPressAndReleaseOverItAndNotOtherwise) {
    struct Case {
        const char* what;
        glm::vec2 press, release;
        Engine::PlatformKind platform;
        bool interactable;
        bool covered;  // an image in front of the button's right end
        int clicks;
    };
    using Engine::PlatformKind;
    const glm::vec2 onButton{150, 140}, onLabel{130, 130}, offButton{600, 600},
        onRightEnd{280, 140};
    const Case cases[] = {
        {"press and release over it", onButton, onButton, PlatformKind::Desktop, true, false, 1},
        {"released on its label", onButton, onLabel, PlatformKind::Desktop, true, false, 1},
        {"tapped on a phone", onButton, onButton, PlatformKind::Phone, true, false, 1},
        {"released elsewhere", onButton, offButton, PlatformKind::Desktop, true, false, 0},
        {"released elsewhere on a phone", onButton, offButton, PlatformKind::Phone, true, false, 0},
        {"pressed elsewhere", offButton, onButton, PlatformKind::Desktop, true, false, 0},
        {"not interactable", onButton, onButton, PlatformKind::Desktop, false, false, 0},
        {"covered where pressed", onRightEnd, onRightEnd, PlatformKind::Desktop, true, true, 0},
        {"covered elsewhere", onButton, onButton, PlatformKind::Desktop, true, true, 1},
    };
    for (const Case& c : cases) {
        // All cases share one button and one runtime, so each sets the platform, the button, the
        // cover and the counter anew.
        runtime.GetServices().GetScreen().SetPlatform(c.platform);
        button->interactable = c.interactable;
        cover->GetGameObject().SetActive(c.covered);
        clicks = 0;
        // The clock runs on from case to case, so the script is timed from the current frame. If
        // that is 4, the pointer goes down at 5, moves at 6 and is released at 7, and the four
        // frames run below cover all three.
        const auto frame = runtime.GetClock().frameCount;
        script.PointerDown(c.press, When::Frame(frame + 1));
        script.PointerMove(c.release, When::Frame(frame + 2));
        script.PointerUp(c.release, When::Frame(frame + 3));
        runtime.RunFrames(4, 1.0f / 60);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ButtonTest, ClickRunsTheNamedActionsInOrderPastAFailingOne) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    std::vector<std::string> calls;
    // Drops the fixture's own action, so that only the three added here are run and counted.
    button->onClick.Clear();
    button->onClick.Add("Sound.Play", [&] { calls.push_back("sound"); });
    // Placed in the middle to show that a failure stops neither the action before it nor the one
    // after. Click still returns true, and the error line names the action.
    button->onClick.Add("Shop.Open", [] { throw std::runtime_error("no shop"); });
    button->onClick.Add("Game.Pause", [&] { calls.push_back("pause"); });

    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"sound", "pause"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Shop.Open"));

    button->onClick.Remove("Sound.Play");
    ASSERT_EQ(button->onClick.GetCount(), 2u);
    // Removal keeps the order of the rest: Shop.Open moves to 0 and Game.Pause to 1.
    EXPECT_EQ(button->onClick.GetEntries()[1].name, "Game.Pause");

    button->interactable = false;
    calls.clear();
    // A direct call obeys the interactable flag as well: it returns false and runs no action.
    EXPECT_FALSE(button->Click());
    EXPECT_TRUE(calls.empty());
}

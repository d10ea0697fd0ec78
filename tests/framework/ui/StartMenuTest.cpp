/*
 * Checks the start overlay: it appears in frame 2, and the first pointer release anywhere starts
 * the level and removes it. Input is scripted by frame number before any frame runs; then the
 * frames are stepped while the shown frames and the start signals are noted. A listener on the
 * signal bus stands for the rest of the level.
 */
#include "framework/ui/StartMenu.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/di/MonoDI.h"
#include "framework/signal/SignalBus.h"

using Template::Scripts::UI::StartMenu::StartMenu;
using When = Wallsmash::ScriptedInputBackend::When;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Notes the frames in which the level was started.
class StartListener : public Template::Scripts::DI::InjectedMono {
public:
    std::vector<std::uint64_t> starts;

protected:
    // Subscribes during the scene's start, so that it already listens when a release comes in the
    // first frame.
    void OnSyncStart() override { _signalBus->Sub(*this, &StartListener::OnStartLevel); }

private:
    void OnStartLevel(StartMenu::OnStartLevel) {
        // Keeps frame numbers rather than a count, so one comparison proves both when the level
        // started and that it started once.
        starts.push_back(GetServices().GetClock().GetFrameCount());
    }
};

// A level scene with the overlay's view hidden, as it is made in the editor.
struct LevelScene {
    LevelScene() {
        // Holds the scene in its building state until the constructor ends, so the menu has its
        // view set before it wakes.
        Engine::Scene::BuildScope build(scene);
        Engine::GameObject& system = scene.CreateObject("System");
        system.AddComponent<Template::Scripts::DI::MonoDI>();
        listener = &scene.CreateObject("Panel").AddComponent<StartListener>();
        view = &scene.CreateObject("StartView");
        view->SetActive(false);
        menuObject = &scene.CreateObject("StartMenu");
        menuObject->AddComponent<StartMenu>().SetView(*view);
    }

    // Runs the frames and notes in which of them the view was shown after the frame.
    std::vector<std::uint64_t> RunNotingShownFrames(int frames) {
        std::vector<std::uint64_t> shown;
        for (int i = 0; i < frames; ++i) {
            rt.Step(kFrame);
            if (view->IsActiveSelf()) {
                // Taken after the step, so a view hidden during frame 5 is last noted for frame 4.
                shown.push_back(rt.GetClock().frameCount);
            }
        }
        return shown;
    }

    // Declared first: the scene and the input subsystem belong to it.
    Engine::Runtime rt;
    // Catches the log lines from before the scene is built, so a complaint during setup fails the
    // test too.
    Engine::LogCapture log;
    Engine::Scene& scene = rt.OpenEmptyScene("Level");
    Wallsmash::ScriptedInputBackend& script =
        rt.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();
    StartListener* listener = nullptr;
    Engine::GameObject* view = nullptr;
    Engine::GameObject* menuObject = nullptr;
};

}  // namespace

TEST(StartMenu, TheFirstReleaseAnywhereStartsTheLevelOnceAndTakesTheOverlayAway) {
    struct Case {
        const char* name;
        std::uint64_t press;
        std::uint64_t release;
        std::vector<std::uint64_t> shown;
    };
    // With the release in frame 1 or 2 the overlay is never seen. With the release in frame 5 it
    // is seen in 2, 3 and 4, and is gone by the end of 5.
    const Case cases[] = {
        {"a click in the first frame, before the overlay is shown", 1, 1, {}},
        {"a release in the frame the overlay would be shown in", 1, 2, {}},
        {"a release while the overlay is shown", 2, 5, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene test;
        // Press and release lie far apart, so the start can't depend on a click at one spot.
        test.script.PointerDown({500, 900}, When::Frame(c.press));
        test.script.PointerUp({20, 30}, When::Frame(c.release));
        // A second tap, two frames after the release, must not start the level again.
        test.script.Tap({500, 900}, c.release + 2);
        EXPECT_EQ(test.RunNotingShownFrames(10), c.shown);
        EXPECT_EQ(test.listener->starts, (std::vector<std::uint64_t>{c.release}));
        EXPECT_FALSE(test.menuObject->IsActiveSelf());
        EXPECT_TRUE(test.log.GetLines().empty());
    }
}

TEST(StartMenu, HoldsTheLevelWhileThePointerIsNotReleased) {
    LevelScene level;
    // The pointer goes down in frame 3 and never comes up, so the overlay stays for all the frames
    // that follow.
    level.script.PointerDown({500, 900}, When::Frame(3));
    EXPECT_EQ(level.RunNotingShownFrames(8), (std::vector<std::uint64_t>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(level.listener->starts.empty());
    EXPECT_TRUE(level.menuObject->IsActiveSelf());
}

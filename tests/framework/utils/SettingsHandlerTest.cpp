/*
 * Checks the settings panel: its stored haptics and sound switches, opening and closing it by call
 * or by pointer, and the rule for the privacy address. The fixture builds a canvas with the panel
 * and a handler on an object of its own, then tests call the handler or script the pointer and
 * step frames. State passes through the preference store, where 1 means off for both switches. The
 * last test leaves the fixture aside and checks the same address rule when a scene is loaded from
 * data.
 */
#include "framework/utils/SettingsHandler.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PointerFixture.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkRegistration.h"

using Template::Scripts::Utils::SettingsTemplate::SettingsHandler;

namespace {

// Writes down the stops that reach the sound device.
class StopRecorder final : public Engine::SoundDevice {
public:
    // Keeps a reference, so the list must outlive the recorder.
    explicit StopRecorder(std::vector<std::string>& calls) : _calls(calls) {}
    void Play(const Engine::SoundRequest&) override { _calls.push_back("play"); }
    void StopLoop() override { _calls.push_back("stop loop"); }
    void StopAll() override { _calls.push_back("stop all"); }

private:
    std::vector<std::string>& _calls;
};

// A settings panel on a canvas, with a settings button beside it; the panel's two switch controls
// sit inside the panel.
class SettingsPanel : public PointerFixture {
protected:
    SettingsPanel() {
        runtime.GetServices().Get<Engine::PreferenceStore>().DeleteAll();
        // The opener is static and outlives the fixture, so it is reset both here and in the
        // destructor. After the reset GetUrlOpener still gives an opener that notes its requests.
        Engine::Application::SetUrlOpener(nullptr);
    }
    ~SettingsPanel() override {
        runtime.GetServices().Get<Engine::PreferenceStore>().DeleteAll();
        Engine::Application::SetUrlOpener(nullptr);
    }

    // Pivot and anchor are both the lower left corner, so a place reads as corner and size. The
    // settings button at {900, 1800, 100, 100} covers 900 to 1000 by 1800 to 1900, and {950, 1850}
    // hits its middle.
    Engine::GameObject& MakeImage(const std::string& name, Engine::Rect place,
                                  Engine::Transform& parent) {
        Engine::GameObject& object = scene.CreateObject(name, &parent);
        auto& layout = object.AddComponent<Engine::RectTransform>();
        layout.pivot = {0.0f, 0.0f};
        layout.SetAnchoredRect({0.0f, 0.0f}, place.GetMin(), place.GetSize());
        object.AddComponent<Engine::Image>();
        return object;
    }

    // Builds the panel as a scene would, so that its fields are set when it wakes.
    SettingsHandler& MakeSettings(std::string url = "https://example.com/privacy") {
        Engine::Scene::BuildScope build(scene);
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        MakeImage("SettingsButton", {900, 1800, 100, 100}, canvas.GetTransform());
        view = &MakeImage("View", {100, 500, 800, 800}, canvas.GetTransform());
        // The two controls of a switch share one place, as only one of them is meant to show at a
        // time.
        hapticOn = &MakeImage("HapticOn", {200, 600, 100, 100}, view->GetTransform());
        hapticOff = &MakeImage("HapticOff", {200, 600, 100, 100}, view->GetTransform());
        soundOn = &MakeImage("SoundOn", {400, 600, 100, 100}, view->GetTransform());
        soundOff = &MakeImage("SoundOff", {400, 600, 100, 100}, view->GetTransform());
        // The handler sits outside the view, so hiding the view doesn't switch off the handler
        // that has to open it again.
        auto& settings = scene.CreateObject("Settings").AddComponent<SettingsHandler>();
        settings.SetUrl(std::move(url));
        settings.SetView(*view);
        settings.SetHapticOn(*hapticOn);
        settings.SetHapticOff(*hapticOff);
        settings.SetSoundOn(*soundOn);
        settings.SetSoundOff(*soundOff);
        return settings;
    }

    // Press and release at `pixels`, over two frames.
    void TapAt(glm::vec2 pixels) {
        // Down and up fall in separate frames, so the handler sees a held pointer before the
        // release.
        script.PointerMove(pixels);
        script.PointerDown(pixels);
        runtime.Step(kFrame);
        script.PointerUp(pixels);
        runtime.Step(kFrame);
    }

    // Which of the two switch controls is shown: "on", "off", or "both"/"none" when broken.
    [[nodiscard]] std::string GetShownControl() const {
        // Looks at the haptics pair only; the sound controls are checked on their own.
        const bool on = hapticOn->IsActiveSelf();
        const bool off = hapticOff->IsActiveSelf();
        return on && off ? "both" : on ? "on" : off ? "off" : "none";
    }

    // Set by MakeSettings and replaced at each call, so they always mean the panel built last.
    Engine::GameObject* view = nullptr;
    Engine::GameObject* hapticOn = nullptr;
    Engine::GameObject* hapticOff = nullptr;
    Engine::GameObject* soundOn = nullptr;
    Engine::GameObject* soundOff = nullptr;
};

}  // namespace

TEST_F(SettingsPanel, StartsClosedWithTheControlsShowingTheStoredSwitch) {
    struct Case {
        std::optional<int> stored;
        bool haptic;
        const char* shown;  // the control that is offered: "off" while haptics are on
    };
    // Any value but 1 counts as on, also 2 and -1. The control shown is the one that would change
    // the state, so "off" is offered while haptics are on.
    const Case cases[] = {
        {std::nullopt, true, "off"}, {0, true, "off"}, {1, false, "on"}, {2, true, "off"},
        {-1, true, "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-100));
        runtime.GetServices().Get<Engine::PreferenceStore>().DeleteAll();
        if (c.stored) {
            runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("Haptic", *c.stored);
        }
        // Panels of earlier rounds stay in the scene; the checks below read the newest one.
        MakeSettings();
        EXPECT_EQ(SettingsHandler::IsHaptic(runtime.GetServices()), c.haptic);
        EXPECT_FALSE(view->IsActiveSelf());
        EXPECT_EQ(GetShownControl(), c.shown);
    }
}

TEST_F(SettingsPanel, TheSwitchIsStoredAtOnceAndShownByTheOtherControl) {
    SettingsHandler& settings = MakeSettings();
    settings.OnDisableHaptic();
    // Disabling writes 1 and enabling writes 0. The fallback of -1 tells a missing key from
    // either.
    EXPECT_EQ(runtime.GetServices().Get<Engine::PreferenceStore>().GetInt("Haptic", -1), 1);
    EXPECT_FALSE(SettingsHandler::IsHaptic(runtime.GetServices()));
    EXPECT_EQ(GetShownControl(), "on");

    settings.OnEnableHaptic();
    EXPECT_EQ(runtime.GetServices().Get<Engine::PreferenceStore>().GetInt("Haptic", -1), 0);
    EXPECT_TRUE(SettingsHandler::IsHaptic(runtime.GetServices()));
    EXPECT_EQ(GetShownControl(), "off");
}

TEST_F(SettingsPanel, TheSoundSwitchSitsBesideTheHapticsSwitchAndTurningItOffSilences) {
    auto& prefs = runtime.GetServices().Get<Engine::PreferenceStore>();
    // Starts with sound off and haptics unset, so the two pairs must show opposite controls. A
    // mix-up of the keys would show at once.
    prefs.SetInt("Sound", 1);
    SettingsHandler& settings = MakeSettings();
    EXPECT_TRUE(soundOn->IsActiveSelf());
    EXPECT_FALSE(soundOff->IsActiveSelf());
    EXPECT_EQ(GetShownControl(), "off") << "haptics keep their own switch";

    settings.OnEnableSound();
    EXPECT_EQ(prefs.GetInt("Sound", -1), 0);
    EXPECT_FALSE(soundOn->IsActiveSelf());
    EXPECT_TRUE(soundOff->IsActiveSelf());

    auto& player = runtime.GetServices().Get<Engine::SoundPlayer>();
    std::vector<std::string> calls;
    // The recorder goes in after sound was switched on, so calls holds only what switching it off
    // sends.
    player.SetDevice(std::make_unique<StopRecorder>(calls));
    settings.OnDisableSound();
    // Takes the recorder out before calls goes out of scope; the player belongs to the runtime and
    // lives longer than the list.
    player.SetDevice(nullptr);
    EXPECT_EQ(prefs.GetInt("Sound", -1), 1);
    EXPECT_TRUE(soundOn->IsActiveSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"stop all"}) << "what plays stops at once";
}

TEST_F(SettingsPanel, TheSettingsButtonTogglesThePanel) {
    SettingsHandler& settings = MakeSettings();
    settings.OpenView();
    EXPECT_TRUE(view->IsActiveSelf());
    // OpenView is a toggle: a second call closes the panel.
    settings.OpenView();
    EXPECT_FALSE(view->IsActiveSelf());
    settings.OpenView();
    settings.CloseView();
    EXPECT_FALSE(view->IsActiveSelf());
    // CloseView must also reset what the toggle goes by. Otherwise this call would count as the
    // second one and leave the panel closed.
    settings.OpenView();
    EXPECT_TRUE(view->IsActiveSelf()) << "closing by hand leaves the toggle ready to open";
}

TEST_F(SettingsPanel, AReleaseOutsideEveryUiElementClosesThePanel) {
    struct Case {
        const char* where;
        glm::vec2 at;
        bool open;
    };
    // The view covers 100 to 900 by 500 to 1300, so {800, 1200} is inside it but off its controls.
    // The settings button lies outside the view, yet a release there keeps the panel open: the
    // button's own toggle has to do the closing, or the two would undo each other.
    const Case cases[] = {
        {"over empty scene space", {50, 50}, false},
        {"over the settings button", {950, 1850}, true},
        {"inside the panel", {800, 1200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        SettingsHandler& settings = MakeSettings();
        runtime.Step(kFrame);
        settings.OpenView();
        script.PointerMove(c.at);
        script.PointerDown(c.at);
        runtime.Step(kFrame);
        EXPECT_TRUE(view->IsActiveSelf()) << "a press alone never closes";
        script.PointerUp(c.at);
        runtime.Step(kFrame);
        EXPECT_EQ(view->IsActiveSelf(), c.open);
        // The handler is not under the canvas, so both are destroyed. An old handler left behind
        // would react to the next round's pointer as well.
        scene.Destroy(settings.GetGameObject());
        scene.Destroy(*scene.FindByName("Canvas"));
        runtime.Step(kFrame);
    }
}

TEST_F(SettingsPanel, AReleaseRefreshesTheControlsWhileThePanelIsOpen) {
    SettingsHandler& settings = MakeSettings();
    settings.OpenView();
    runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("Haptic", 1);  // changed elsewhere
    // A tap inside the panel keeps it open, so what is tested is the refresh alone.
    TapAt({800, 1200});
    EXPECT_EQ(GetShownControl(), "on");

    settings.CloseView();
    // The store now says on, so a refresh would offer "off". The control staying at "on" proves
    // that none took place.
    runtime.GetServices().Get<Engine::PreferenceStore>().SetInt("Haptic", 0);
    TapAt({800, 1200});
    EXPECT_EQ(GetShownControl(), "on") << "a closed panel is left alone";
}

TEST_F(SettingsPanel, OpensOnlyWebAddressesAsThePrivacyPolicy) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme may be in capitals, but a host must follow it, and a space or line break anywhere
    // refuses the address, even a leading space.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com/privacy?lang=en", true},
        {"HTTPS://Example.com", true},
        {"", false},
        {"example.com/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:privacy@example.com", false},
        {"https://", false},
        {"https:///privacy", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nprivacy", false},
        {" https://example.com", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The opener is shared by all rounds, so the request of an earlier address must not count
        // for this one.
        Engine::Application::GetUrlOpener().ClearRequests();
        // A new capture each round, so an error belongs to the address under test.
        Engine::LogCapture log;
        SettingsHandler& settings = MakeSettings(c.url);
        settings.OpenPrivacyPolicy();
        const auto& requests = Engine::Application::GetUrlOpener().GetRequests();
        if (c.opened) {
            // The address is passed on as written, with its capitals kept.
            EXPECT_EQ(requests, std::vector<std::string>{c.url});
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(requests.empty());
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not an http or https address"));
            // The address with a line break in it must not split the error over two lines.
            for (const Engine::LogLine& line : log.GetLines()) {
                EXPECT_EQ(line.text.find('\n'), std::string::npos) << "one line per error";
            }
        }
    }
}

TEST(SettingsHandlerData, APrivacyAddressThatIsNoWebAddressIsRefusedAtLoad) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "wallsmash-settings-url-test";
    // The folder has a fixed name, so files of an earlier run may still be there.
    fs::remove_all(folder);
    fs::create_directories(folder / "scenes");
    Engine::ComponentRegistry components;
    Engine::ConfigRegistry configs;
    Template::Scripts::RegisterFrameworkComponents(components);
    // Writes a scene with the given address, loads it and returns the problems as text. Each call
    // overwrites the same file.
    auto problems = [&](const std::string& url) {
        // The stream is a temporary, closed at the end of this statement, so the whole file is
        // written before the loader reads it.
        std::ofstream(folder / "scenes/Settings.json")
            << R"({"objects": [{"id": "settings", "components": [{"type": "SettingsHandler", "url": )"
            << '"' << url << "\"}]}]}";  // the addresses tested need no escapes
        // A new loader for each address, so nothing read for the one before can be reused.
        Engine::DataLoader loader(folder, components, configs);
        std::vector<std::string> lines;
        for (const auto& p : loader.LoadScene("Settings").problems) {
            lines.push_back(p.ToString());
        }
        return lines;
    };
    EXPECT_EQ(problems("https://example.com/privacy"), std::vector<std::string>{});
    // An empty address is refused here too, when the field is given.
    for (const char* url : {"javascript:alert(1)", "example.com/privacy", "", "https://a b"}) {
        EXPECT_EQ(
            problems(url),
            std::vector<std::string>{
                R"(scenes/Settings.json: object "settings", field "SettingsHandler.url": must be an http or https address)"})
            << url;
    }
    fs::remove_all(folder);
}

/*
 * Binds the framework's scene components to the names that data files use for them, along with
 * their settable values, callable actions and checks. Each Register call names one component type,
 * and the calls chained to it describe that type alone. Values go in either through a setter
 * wrapped in a lambda (Property) or straight into a member (Field). The lambdas capture nothing
 * and receive the instance they act on, so the descriptions are tied to no particular scene
 * object.
 */
#include "framework/SceneServicesRegistration.h"

#include "engine/registry/CheckReport.h"
#include "engine/registry/ComponentRegistry.h"
#include "framework/ads/AdsSystem.h"
#include "framework/analytics/AnalyticsHandler.h"
#include "framework/di/CameraHandler.h"
#include "framework/di/InjectCameraInCanvas.h"
#include "framework/di/MonoDI.h"
#include "framework/first_scene/FirstScene.h"
#include "framework/levels/SceneProgression.h"
#include "framework/monetization/LevelText.h"
#include "framework/monetization/MoneySystem.h"
#include "framework/monetization/MoneyText.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/time_services/TimeServiceMono.h"
#include "framework/ui/ClickTutoralUi.h"
#include "framework/ui/FinishLevelHandler.h"
#include "framework/ui/FinishView.h"
#include "framework/ui/StartMenu.h"
#include "framework/ui/UiProgressView.h"
#include "framework/ui/UiProgressViewBar.h"
#include "framework/utils/SettingsHandler.h"

namespace Template::Scripts {

// The quoted names are a contract with the data files: a C++ class or member can be renamed while
// its string stays, but changing a string orphans the data that uses it.
void RegisterSceneServices(Engine::ComponentRegistry& registry) {
    using Handle = Engine::Handle<Engine::GameObject>;
    // Components registered without a chain expose no values or actions through this function;
    // data can name them and nothing more is declared here.
    registry.Register<DI::MonoDI>("MonoDI");
    registry.Register<DI::CameraHandler>("CameraHandler");
    registry.Register<DI::InjectCameraInCanvas>("InjectCameraInCanvas");
    registry.Register<RuntimeUtils::WaitSystem>("WaitSystem");
    registry.Register<Analytics::AnalyticsHandler>("AnalyticsHandler");
    registry.Register<Ads::AdsSystem>("AdsSystem");
    registry.Register<Monetization::MoneySystem>("MoneySystem");
    registry.Register<Monetization::MoneyText>("MoneyText");
    // The value goes through SetUsePrefix rather than into a member, so whatever the setter does
    // also happens when data is loaded.
    registry.Register<Monetization::LevelText>("LevelText")
        .Property<bool>("usePrefix", [](Monetization::LevelText& t, bool v) { t.SetUsePrefix(v); });
    // Actions are called with the component alone. The argument true to LoadNextScene is therefore
    // fixed here, and data cannot choose another.
    registry.Register<Levels::SceneProgression>("SceneProgression")
        .Action("LoadNextScene", [](Levels::SceneProgression& p) { p.LoadNextScene(true); })
        .Action("ReloadScene", [](Levels::SceneProgression& p) { p.ReloadScene(); });
    registry.Register<FirstScene::FirstScene>("FirstScene");
    // The view is a handle to a scene object, the type that the local alias Handle stands for.
    registry.Register<UI::StartMenu::StartMenu>("StartMenu")
        .Property<Handle>("view", [](UI::StartMenu::StartMenu& s, Handle v) { s.SetView(v); });
    // Here "view" is a handle to a RectTransform, not to a GameObject as in StartMenu, so the same
    // data name expects a different kind of target.
    registry.Register<UI::Tutorial::ClickTutoralUi>("ClickTutoralUi")
        .Property<Engine::Handle<Engine::RectTransform>>(
            "view", [](UI::Tutorial::ClickTutoralUi& c,
                       Engine::Handle<Engine::RectTransform> v) { c.SetView(v); })
        .Property<Engine::Handle<Engine::Animator>>(
            "animator", [](UI::Tutorial::ClickTutoralUi& c, Engine::Handle<Engine::Animator> a) {
                c.SetAnimator(a);
            });
    using Settings = Utils::SettingsTemplate::SettingsHandler;
    // Require follows "url" directly and takes a string, so it constrains that property: an
    // address that IsWebAddress rejects gets the message below. The haptic and sound objects come
    // in on/off pairs, each with its own handle, and the enable and disable actions are likewise
    // separate entries, so a button binds to one direction and not to a toggle. A new property
    // must not be put between "url" and its Require.
    registry.Register<Settings>("SettingsHandler")
        .Property<std::string>("url", [](Settings& s, std::string v) { s.SetUrl(std::move(v)); })
        .Require<std::string>([](const std::string& url) { return Settings::IsWebAddress(url); },
                              "must be an http or https address")
        .Property<Handle>("view", [](Settings& s, Handle v) { s.SetView(v); })
        .Property<Handle>("hapticOn", [](Settings& s, Handle v) { s.SetHapticOn(v); })
        .Property<Handle>("hapticOff", [](Settings& s, Handle v) { s.SetHapticOff(v); })
        .Property<Handle>("soundOn", [](Settings& s, Handle v) { s.SetSoundOn(v); })
        .Property<Handle>("soundOff", [](Settings& s, Handle v) { s.SetSoundOff(v); })
        .Action("OpenView", [](Settings& s) { s.OpenView(); })
        .Action("CloseView", [](Settings& s) { s.CloseView(); })
        .Action("OnEnableHaptic", [](Settings& s) { s.OnEnableHaptic(); })
        .Action("OnDisableHaptic", [](Settings& s) { s.OnDisableHaptic(); })
        .Action("OnEnableSound", [](Settings& s) { s.OnEnableSound(); })
        .Action("OnDisableSound", [](Settings& s) { s.OnDisableSound(); })
        .Action("OpenPrivacyPolicy", [](Settings& s) { s.OpenPrivacyPolicy(); });
    registry.Register<TimeServices::TimeServiceMono>("TimeServiceMono");
    using UI::WinLose::FinishLevelHandler;
    using UI::WinLose::FinishView;
    // Field takes a pointer to member, so _success and _fail must be accessible from this
    // function. Both actions are plain forwards that a finish view's onPress can name.
    registry.Register<FinishLevelHandler>("FinishLevelHandler")
        .Field("success", &FinishLevelHandler::_success)
        .Field("fail", &FinishLevelHandler::_fail)
        .Action("OnPressNext", [](FinishLevelHandler& h) { h.OnPressNext(); })
        .Action("OnPressReplay", [](FinishLevelHandler& h) { h.OnPressReplay(); });
    // Check looks at the view as a whole once it has its values, which suits a rule about a bound
    // action better than a test on a single incoming value. It receives the view as const and can
    // only report.
    registry.Register<FinishView>("FinishView")
        .Field("view", &FinishView::_view)
        .Field("earn", &FinishView::_earn)
        .Field("earnText", &FinishView::_earnText)
        .Field("onPress", &FinishView::_onPress)
        .Action("OnCollect", [](FinishView& v) { v.OnCollect(); })
        .Check([](const FinishView& view, Engine::CheckReport& report) {
            // The view stays up until the scene is replaced: its button is the only way on.
            if (view._onPress.IsEmpty()) {
                // The problem is filed under the data name "onPress", not the member name, so it
                // matches what the data's author wrote. Only emptiness is tested: any bound action
                // passes, even one that leads to no other scene.
                report.Problem("onPress",
                               "a finish view must lead somewhere: bind an action such as "
                               "FinishLevelHandler's OnPressNext or OnPressReplay, or the player "
                               "is stuck on the view");
            }
        });
    using UI::Progress::UiProgressView;
    using UI::Progress::UiProgressViewBar;
    // The "viewBar" field links this component to the bar component registered next.
    registry.Register<UiProgressView>("UiProgressView")
        .Field("panel", &UiProgressView::_panel)
        .Field("viewBar", &UiProgressView::_viewBar);
    registry.Register<UiProgressViewBar>("UiProgressViewBar")
        .Field("currentLevelText", &UiProgressViewBar::_currentLevelText)
        .Field("nextLevelText", &UiProgressViewBar::_nextLevelText)
        .Field("bar", &UiProgressViewBar::_bar);
}

}  // namespace Template::Scripts

// The finish screen in a level scene of a small build list: the end of the level pays and opens
// the success or the fail view, and each view's button leads on through the scene progression.

#include "framework/ui/FinishLevelHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/levels/LevelFlowFixture.h"
#include "framework/monetization/MoneySystem.h"
#include "framework/signal/SignalBus.h"
#include "framework/ui/FinishView.h"

namespace {

using Template::Scripts::UI::WinLose::FinishLevelHandler;
using Template::Scripts::UI::WinLose::FinishView;
using FinishSignal = FinishLevelHandler::FinishSignal;
using Strings = std::vector<std::string>;

// Fires the end of the level on the scene's bus, as the level outcome does.
class Outcome : public Template::Scripts::DI::InjectedMono {
public:
    // A pass-through, since the injected bus can only be reached from inside the component.
    void Fire(FinishSignal signal) { _signalBus->Fire(signal); }
};

// The parts of one view as the player sees them.
struct ViewParts {
    // The pointers lead into the scene that was built last. Each load runs Make again, which
    // replaces the whole struct, so don't keep a copy across a Press.
    FinishView* view = nullptr;
    Engine::GameObject* shown = nullptr;
    Engine::GameObject* earn = nullptr;
    Engine::Text* amount = nullptr;
    Engine::Button* button = nullptr;
};

// Says which view fields Make connects on the handler. Both views are built either way, so a test
// can still look at a view the handler doesn't know.
struct Wiring {
    bool success = true;
    bool fail = true;
};

// Runs the finish screen inside a real build list, so that a button press loads a scene just as in
// play. Open registers the scenes and enters the second level; Make builds each level when it is
// loaded and points outcome, success and fail at the new objects. Tests call Open first, then Fire
// and Press, and read the balance, the loads and the level events.
class FinishLevelHandlerTest : public LevelFlowFixture {
protected:
    // Three level scenes, each with the finish screen; the second is opened directly.
    void Open(Wiring wiring = {}) {
        // The system scene takes index 0, so the index of each level is its number: Level2 is
        // scene 2.
        std::vector<Engine::SceneEntry> entries{{"First", [](Engine::Scene& s) { MakeSystem(s); }}};
        for (int i = 1; i <= 3; ++i) {
            // The builder is kept in the list and runs again after a button press, when Open has
            // long returned. That is why wiring is captured by value.
            entries.push_back({"Level" + std::to_string(i),
                               [this, wiring](Engine::Scene& s) { Make(s, wiring); }});
        }
        rt.SetBuildList(std::move(entries));
        // The stored scene is set to the index opened below, so the progression and the running
        // scene agree on level 2.
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(SceneProgression::CurrentSceneKey,
                                                               2);
        rt.OpenScene(2);
        rt.Step(kFrame);
        // Forgets the load made by Open itself, so that loads holds only what a button causes. The
        // level events are not cleared: they still begin with "level_start 2".
        loads.clear();
    }

    void Fire(FinishSignal signal) {
        outcome->Fire(signal);
        rt.Step(kFrame);
    }
    // The player's press on a view's button; the load and the new scene's start follow.
    void Press(const ViewParts& view) {
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(view.button->Click());
        rt.RunFrames(2, kFrame);
    }

    // The stored balance; none stored is none earned.
    [[nodiscard]] int Balance() const {
        return rt.GetServices().Get<Engine::PreferenceStore>().GetInt(
            Template::Scripts::Monetization::MoneySystem::PlayerMoneyPrefsId, 0);
    }
    // Asks the View child, not the object that carries the FinishView.
    [[nodiscard]] static bool Shown(const ViewParts& view) { return view.shown->IsActiveSelf(); }

    Outcome* outcome = nullptr;
    ViewParts success;
    ViewParts fail;

private:
    // Builds one level scene: the system with its money, the outcome that fires the signal, and
    // the handler with a view for each result under one canvas.
    void Make(Engine::Scene& scene, Wiring wiring) {
        Engine::GameObject& system = MakeSystem(scene);
        system.AddComponent<Template::Scripts::Monetization::MoneySystem>();
        outcome = &scene.CreateObject("Outcome").AddComponent<Outcome>();
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& finish = scene.CreateObject("Finish", &canvas.GetTransform());
        auto& handler = finish.AddComponent<FinishLevelHandler>();
        success = MakeView(scene, finish, "Success",
                           [h = Engine::Handle<FinishLevelHandler>(handler)] { h->OnPressNext(); });
        fail = MakeView(scene, finish, "Fail",
                        [h = Engine::Handle<FinishLevelHandler>(handler)] { h->OnPressReplay(); });
        // An unwired view keeps its button and its binding to the handler; only the handler's own
        // field stays unset.
        if (wiring.success) {
            handler._success = *success.view;
        }
        if (wiring.fail) {
            handler._fail = *fail.view;
        }
    }

    // Builds name > View, with Earn > Amount and Button side by side under View. Hiding Earn
    // therefore hides the amount but leaves the button in place.
    static ViewParts MakeView(Engine::Scene& scene, Engine::GameObject& parent,
                              const std::string& name, std::function<void()> action) {
        ViewParts parts;
        Engine::GameObject& object = scene.CreateObject(name, &parent.GetTransform());
        parts.view = &object.AddComponent<FinishView>();
        parts.shown = &scene.CreateObject("View", &object.GetTransform());
        parts.shown->AddComponent<Engine::RectTransform>();
        parts.earn = &scene.CreateObject("Earn", &parts.shown->GetTransform());
        parts.earn->AddComponent<Engine::RectTransform>();
        Engine::GameObject& amount = scene.CreateObject("Amount", &parts.earn->GetTransform());
        amount.AddComponent<Engine::RectTransform>();
        parts.amount = &amount.AddComponent<Engine::Text>();
        // The text that a view nobody has opened must still show; the tests compare against it.
        parts.amount->text = "$0";
        Engine::GameObject& button = scene.CreateObject("Button", &parts.shown->GetTransform());
        button.AddComponent<Engine::RectTransform>();
        parts.button = &button.AddComponent<Engine::Button>();
        // As the level data binds them: the button calls the view, the view the handler.
        parts.button->onClick.Add(
            "OnCollect", [v = Engine::Handle<FinishView>(*parts.view)] { v->OnCollect(); });
        // The name picks just the label of the binding. What a press does comes from the action
        // passed in, so the two must be kept in step.
        parts.view->_onPress.Add(name == "Success" ? "OnPressNext" : "OnPressReplay",
                                 std::move(action));
        // Nothing here hides View. The hidden start that the tests expect has to come from the
        // components once the scene runs.
        parts.view->_view = *parts.shown;
        parts.view->_earn = *parts.earn;
        parts.view->_earnText = *parts.amount;
        return parts;
    }
};

}  // namespace

TEST_F(FinishLevelHandlerTest, BothViewsStartHiddenAndNothingIsPaid) {
    Open();
    EXPECT_FALSE(Shown(success));
    EXPECT_FALSE(Shown(fail));
    EXPECT_EQ(Balance(), 0);
}

TEST_F(FinishLevelHandlerTest, TheEndOfTheLevelPaysAndOpensItsView) {
    // The signal's values are, in order: won, the amount, and whether the amount is shown. A loss
    // hides the amount even when the third value is true, yet the text is still written, as the
    // "$20" of the last case shows.
    struct Case {
        const char* what;
        FinishSignal signal;
        int balance;
        bool successShown;
        bool earnShown;  // on the view that opens
        const char* amount;
    };
    const Case cases[] = {
        {"a win of 20 shown", {true, 20, true}, 20, true, true, "$20"},
        {"a win of 20 with its amount hidden", {true, 20, false}, 20, true, false, "$20"},
        {"a win of nothing", {true, 0, true}, 0, true, true, "$0"},
        {"a loss", {false, 0, true}, 0, false, false, "$0"},
        {"a loss that names an amount", {false, 20, true}, 0, false, false, "$20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one store. Without this the 20 of the first case would make the second
        // end at 40.
        rt.GetServices().Get<Engine::PreferenceStore>().DeleteAll();
        // A fresh scene for each case brings back two hidden views with "$0" and a new outcome to
        // fire.
        Open();
        Fire(c.signal);
        EXPECT_EQ(Balance(), c.balance) << "stored at once";
        // A balance of 0 reads the same whether it was stored or not, so the key itself is checked
        // as well.
        EXPECT_EQ(rt.GetServices().Get<Engine::PreferenceStore>().HasKey(
                      Template::Scripts::Monetization::MoneySystem::PlayerMoneyPrefsId),
                  c.balance > 0)
            << "nothing is written when nothing is paid";
        const ViewParts& opened = c.successShown ? success : fail;
        const ViewParts& other = c.successShown ? fail : success;
        EXPECT_TRUE(Shown(opened));
        EXPECT_FALSE(Shown(other));
        EXPECT_EQ(opened.earn->IsActiveSelf(), c.earnShown);
        EXPECT_EQ(opened.amount->text, c.amount);
        EXPECT_EQ(other.amount->text, "$0") << "the other view is left alone";
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    }
}

// Each winning signal pays, also within one scene: 20 + 20 = 40. Whoever fires the signal decides
// how often a level is paid.
TEST_F(FinishLevelHandlerTest, ASecondWinPaysAgainAndTheViewStaysOpen) {
    Open();
    Fire({true, 20, true});
    Fire({true, 20, true});
    EXPECT_EQ(Balance(), 40);
    EXPECT_TRUE(Shown(success));
}

TEST_F(FinishLevelHandlerTest, TheSuccessButtonLoadsTheNextLevelAndReportsTheFinish) {
    Open();
    Fire({true, 20, true});
    Press(success);
    EXPECT_EQ(loads, std::vector<int>{3});
    EXPECT_EQ(GetLevelEvents(), (Strings{"level_start 2", "level_finish 2", "level_start 3"}));
    // The total equals the number of the finished level, 2, although only one level was finished
    // here. The fallback of -1 would show that nothing was written.
    EXPECT_EQ(rt.GetServices().Get<Engine::PreferenceStore>().GetInt(
                  SceneProgression::TotalFinishedScenesKey, -1),
              2);
    EXPECT_EQ(Balance(), 20) << "the reward stays";
}

TEST_F(FinishLevelHandlerTest, TheFailButtonReplaysTheSameLevelAndReportsTheRestart) {
    Open();
    Fire({false, 0, true});
    Press(fail);
    EXPECT_EQ(loads, std::vector<int>{2});
    EXPECT_EQ(GetLevelEvents(), (Strings{"level_start 2", "level_restart 2", "level_start 2"}));
    EXPECT_EQ(rt.GetServices().Get<Engine::PreferenceStore>().GetInt(
                  SceneProgression::TotalFinishedScenesKey, -1),
              -1)
        << "a replay counts no finished level";
    // By now fail points at the view of the reloaded scene, because Make ran again during Press.
    EXPECT_FALSE(Shown(fail)) << "the new scene starts with its views hidden";
}

TEST_F(FinishLevelHandlerTest, AHandlerWithoutItsViewsSaysSoAndStillPays) {
    // Paying must not depend on a view being there. With no wiring the views also stay hidden, so
    // hiding them at the start is not left to the handler's fields.
    Open({.success = false, .fail = false});
    Fire({true, 20, true});
    EXPECT_EQ(Balance(), 20);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no success view"));
    Fire({false, 0, true});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no fail view"));
    EXPECT_FALSE(Shown(success));
    EXPECT_FALSE(Shown(fail));
}

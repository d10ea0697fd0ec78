// The level progress panel: its bar fills a share of the width it was made with, between the two
// level numbers, and the panel shows or hides with each event.

#include "framework/ui/UiProgressView.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiProgressViewBar.h"

namespace {

using Template::Scripts::UI::Progress::UiProgressData;
using Template::Scripts::UI::Progress::UiProgressView;
using Template::Scripts::UI::Progress::UiProgressViewBar;

// Builds a canvas, panel, bar and fill as nested objects, with the two level texts as siblings of
// the fill. The bar component gets the fill and the texts, and the view gets the panel and the
// bar, so an event given to the view can be followed down to the fill's width.
class UiProgressViewTest : public ::testing::Test {
protected:
    UiProgressViewTest() {
        // Kept open for the whole constructor, so the components wake with their references
        // already set, as they would in a loaded scene.
        Engine::Scene::BuildScope build(scene);
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        panel = &scene.CreateObject("Panel", &canvas.GetTransform());
        panel->AddComponent<Engine::RectTransform>();
        Engine::GameObject& barObject = scene.CreateObject("Bar", &panel->GetTransform());
        barObject.AddComponent<Engine::RectTransform>();
        Engine::GameObject& fillObject = scene.CreateObject("Fill", &barObject.GetTransform());
        fill = &fillObject.AddComponent<Engine::RectTransform>();
        // The width of 400 is the full length the bar measures; the tests' expected widths are
        // shares of it.
        fill->SetAnchoredRect({0.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 30.0f});
        current =
            &scene.CreateObject("Current", &barObject.GetTransform()).AddComponent<Engine::Text>();
        next = &scene.CreateObject("Next", &barObject.GetTransform()).AddComponent<Engine::Text>();
        bar = &barObject.AddComponent<UiProgressViewBar>();
        bar->_bar = *fill;
        bar->_currentLevelText = *current;
        bar->_nextLevelText = *next;
        view = &panel->AddComponent<UiProgressView>();
        view->_panel = *panel;
        view->_viewBar = *bar;
    }

    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene("Level");
    Engine::GameObject* panel = nullptr;
    Engine::RectTransform* fill = nullptr;
    Engine::Text* current = nullptr;
    Engine::Text* next = nullptr;
    UiProgressViewBar* bar = nullptr;
    UiProgressView* view = nullptr;
};

}  // namespace

TEST_F(UiProgressViewTest, TheBarFillsItsShareOfTheWidthItWasMadeWithAndKeepsItsHeight) {
    EXPECT_EQ(bar->GetTotalBarLength(), 400.0f);
    // Half of the full length: 0.5 * 400 = 200. The height of 30 takes no part in the fill.
    bar->UpdateData({true, 0.5f, 3, 4});
    EXPECT_EQ(fill->GetRect().width, 200.0f);
    EXPECT_EQ(fill->GetRect().height, 30.0f);
    EXPECT_EQ(current->text, "3");
    EXPECT_EQ(next->text, "4");
    // Follows a half fill on purpose: a share taken of the current width would give 1.0 * 200 =
    // 200 here instead of 400.
    bar->UpdateData({true, 1.0f, 3, 4});
    EXPECT_EQ(fill->GetRect().width, 400.0f) << "measured once, not from the last fill";
    bar->UpdateData({true, 0.0f, 12, 13});
    EXPECT_EQ(fill->GetRect().width, 0.0f);
    EXPECT_EQ(current->text, "12");
}

TEST_F(UiProgressViewTest, EachEventShowsOrHidesThePanelAndUpdatesItsBar) {
    // Hiding the panel does not skip the bar: 0.25 * 400 = 100 is written although the event's
    // first field is false.
    view->SignalOnEvent({false, 0.25f, 1, 2});
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(fill->GetRect().width, 100.0f) << "a hidden panel's bar is kept up to date";
    view->SignalOnEvent({true, 0.75f, 1, 2});
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(fill->GetRect().width, 300.0f);
}

/*
 * Checks that labels belong to one runtime and last for one frame. A behaviour asks for its label
 * whenever its runtime steps, and the tests read the list back from that runtime's Gui service, so
 * a step has to come before the first read.
 */
#include "engine/ui/Gui.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace {

using Strings = std::vector<std::string>;

// Asks for one label a frame, named after its run.
struct Labeller : Engine::Behaviour {
    std::string text;
    void OnGui() override { GetServices().Get<Engine::Gui>().Label({0, 0, 100, 20}, text); }
};

Strings Texts(Engine::Runtime& runtime) {
    Strings texts;
    for (const Engine::GuiLabel& label : runtime.GetServices().Get<Engine::Gui>().GetLabels()) {
        texts.push_back(label.text);
    }
    return texts;
}

Engine::Runtime& WithLabeller(Engine::Runtime& runtime, std::string text) {
    runtime.OpenEmptyScene().CreateObject("Label").AddComponent<Labeller>().text = std::move(text);
    return runtime;
}

}  // namespace

TEST(Gui, TwoRunsSteppedInTurnEachKeepOnlyTheLabelsOfTheirOwnFrame) {
    Engine::Runtime a;
    Engine::Runtime b;
    WithLabeller(a, "A");
    WithLabeller(b, "B");
    for (int frame = 0; frame < 3; ++frame) {
        // Both runs are at the same frame number here: a shared list would take both labels.
        a.Step(0.02f);
        EXPECT_EQ(Texts(a), Strings{"A"}) << "frame " << frame;
        b.Step(0.02f);
        EXPECT_EQ(Texts(b), Strings{"B"}) << "frame " << frame;
        // This second read of A, after B has stepped, shows that B's step neither clears nor
        // replaces A's list.
        EXPECT_EQ(Texts(a), Strings{"A"}) << "what run A draws next, frame " << frame;
    }
}

TEST(Gui, ALaterFrameDropsTheLabelsOfAnEarlierOne) {
    Engine::Runtime runtime;
    WithLabeller(runtime, "now");
    runtime.Step(0.02f);
    Engine::Gui& gui = runtime.GetServices().Get<Engine::Gui>();
    // This call falls between two steps, so it is appended after "now" and goes away when the next
    // step starts a new list.
    gui.Label({0, 0, 10, 10}, "extra");
    EXPECT_EQ(Texts(runtime), (Strings{"now", "extra"}));
    runtime.Step(0.02f);
    EXPECT_EQ(Texts(runtime), Strings{"now"});
}

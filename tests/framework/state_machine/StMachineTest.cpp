/*
 * Drives a state machine whose states are components on the machine's own object, entered by names
 * from a table. The Bot fixture builds such an object in a scene with a container and a wait
 * system, and by the end of its constructor the states are bound but none is entered. Tests then
 * call SetState and step the runtime, reading the journal for enter and exit calls and the
 * counters for ticks. The State tests call SetAnimation directly and read the value it leaves in
 * the animator.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/di/MonoDI.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"
#include "framework/state_machine/StMachine.h"

using Engine::LogLevel;
using Resources::MUtils::StateMachine::State;
using Resources::MUtils::StateMachine::StateTable;
using Resources::MUtils::StateMachine::StMachine;
using Template::Scripts::DI::MonoDI;
using Template::Scripts::RuntimeUtils::WaitSystem;
using Strings = std::vector<std::string>;
using Anim = State::AnimationState;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Records what the machine does to it; may switch on from its own StateEnter.
struct Recorded : State {
    Strings* journal = nullptr;
    std::string label;
    // Empty means stay. Otherwise StateEnter asks for this state before it has returned, which
    // nests one switch inside another.
    std::string onEnterGoTo;
    int updates = 0;
    int fixedUpdates = 0;

    void StateEnter() override {
        journal->push_back(label + ".enter");
        if (!onEnterGoTo.empty()) {
            StateMachine->SetState(onEnterGoTo);
        }
    }
    void StateUpdate() override { ++updates; }
    void StateFixedUpdate() override { ++fixedUpdates; }
    void StateExit() override {
        // Noting the active name during the exit shows whether the machine changes it before or
        // after calling StateExit.
        journal->push_back(label + ".exit while " + StateMachine->ActiveStateName());
    }
    using State::SetAnimation;
};
// The table and the object's components are matched by type, so each state needs a type of its
// own.
template <int N>
struct Numbered : Recorded {};

// A machine with three states, a fourth that takes over the name "Idle", and one whose component
// may be missing.
struct TestMachine : StMachine {
    Strings* journal = nullptr;
    bool withMissing = false;

protected:
    void DeclareStates(StateTable& table) override {
        table.Add<Numbered<1>>("Idle").Add<Numbered<2>>("Walk").Add<Numbered<3>>("Hop");
        if (withMissing) {
            // The Bot adds no Numbered<9> component. The entry stands ahead of the second "Idle",
            // so a missing "bind idle2" shows that the build stopped here.
            table.Add<Numbered<9>>("Missing");
        }
        table.Add<Numbered<4>>("Idle");
    }
    void BindState(State& state) override {
        // The cast holds because each type in the table above derives from Recorded.
        journal->push_back("bind " + static_cast<Recorded&>(state).label);
    }
};

// A scene with a container and a wait system, and one bot whose machine has not entered a state.
struct Bot {
    Engine::Runtime rt;
    Engine::LogCapture log;
    Strings journal;
    Engine::Scene& scene = rt.OpenEmptyScene();
    TestMachine* machine = nullptr;
    Engine::Animator* animator = nullptr;
    WaitSystem* waitSystem = nullptr;
    std::map<std::string, Recorded*> states;

    explicit Bot(bool withMissing = false) {
        {
            // The journal pointers, the labels and withMissing are read once the machine builds
            // its table, so they are filled in while this scope is open, before the first step.
            Engine::Scene::BuildScope build(scene);
            Engine::GameObject& system = scene.CreateObject("System");
            system.AddComponent<MonoDI>();
            waitSystem = &system.AddComponent<WaitSystem>();
            Engine::GameObject& bot = scene.CreateObject("Bot");
            animator = &bot.AddComponent<Engine::Animator>();
            machine = &bot.AddComponent<TestMachine>();
            machine->journal = &journal;
            machine->withMissing = withMissing;
            Add<Numbered<1>>(bot, "idle");
            Add<Numbered<2>>(bot, "walk");
            Add<Numbered<3>>(bot, "hop");
            Add<Numbered<4>>(bot, "idle2");
        }
        rt.Step(kDt);
    }
    template <class S>
    void Add(Engine::GameObject& bot, const std::string& label) {
        S& state = bot.AddComponent<S>();
        state.journal = &journal;
        state.label = label;
        states[label] = &state;
    }
    // Swapping leaves the journal empty, so the next call returns only what happened since this
    // one.
    Strings Take() {
        Strings out;
        out.swap(journal);
        return out;
    }
};

}  // namespace

TEST(StMachine, GivesEveryStateItsReferencesInTableOrderWithoutEnteringAny) {
    Bot bot;
    // The first "Idle" is bound as well, although the later entry takes over its name.
    EXPECT_EQ(bot.Take(), (Strings{"bind idle", "bind walk", "bind hop", "bind idle2"}));
    for (const auto& [label, state] : bot.states) {
        SCOPED_TRACE(label);
        EXPECT_EQ(state->StateMachine.Get(), bot.machine);
        EXPECT_EQ(state->Animator.Get(), bot.animator);
        EXPECT_EQ(state->WaitSystem.Get(), bot.waitSystem);
        EXPECT_FALSE(state->SignalBus.IsNone());
        // The states must share one bus, or a signal fired from one state would not reach
        // listeners of another.
        EXPECT_TRUE(state->SignalBus == bot.states["idle"]->SignalBus);
    }
    EXPECT_EQ(bot.machine->ActiveStateName(), "");
    EXPECT_TRUE(bot.log.GetLines().empty());
}

TEST(StMachine, SwitchesStatesByName) {
    struct Case {
        const char* name;
        Strings calls;
        Strings journal;
        std::string active;
        std::size_t errors;
    };
    const Case cases[] = {
        {"the first switch enters without an exit", {"Walk"}, {"walk.enter"}, "Walk", 0},
        {"the active state's name changes nothing", {"Walk", "Walk"}, {"walk.enter"}, "Walk", 0},
        {"the old state exits while the name is already the new one",
         {"Walk", "Hop"},
         {"walk.enter", "walk.exit while Hop", "hop.enter"},
         "Hop",
         0},
        {"a later entry of the same name replaces the earlier",
         {"Idle"},
         {"idle2.enter"},
         "Idle",
         0},
        {"an unknown name changes nothing", {"Walk", "Run"}, {"walk.enter"}, "Walk", 1},
        {"an unknown first name leaves no state active", {"Run"}, {}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bot for each case, since the active state and the error count would otherwise
        // carry over.
        Bot bot;
        // Drops the four bind entries left by the set-up, so that the journal holds only the
        // switches.
        bot.Take();
        for (const std::string& name : c.calls) {
            bot.machine->SetState(name);
        }
        EXPECT_EQ(bot.Take(), c.journal);
        EXPECT_EQ(bot.machine->ActiveStateName(), c.active);
        EXPECT_EQ(bot.log.Count(LogLevel::Error), c.errors);
        if (c.errors > 0) {
            EXPECT_TRUE(bot.log.Contains(LogLevel::Error, "State does not exist"));
        }
    }
}

TEST(StMachine, StateMaySwitchOnFromItsOwnEnter) {
    Bot bot;
    bot.Take();
    bot.states["walk"]->onEnterGoTo = "Hop";
    bot.machine->SetState("Idle");
    // Entering walk asks for Hop at once: idle2 exits under the name "Walk", walk enters, walk
    // exits under the name "Hop", and hop enters. The following step ticks hop alone, so walk is
    // left with no updates.
    bot.machine->SetState("Walk");
    bot.rt.Step(kDt);

    EXPECT_EQ(bot.Take(), (Strings{"idle2.enter", "idle2.exit while Walk", "walk.enter",
                                   "walk.exit while Hop", "hop.enter"}));
    EXPECT_EQ(bot.machine->ActiveStateName(), "Hop");
    EXPECT_EQ(bot.states["walk"]->updates, 0);
    EXPECT_EQ(bot.states["hop"]->updates, 1);
}

TEST(StMachine, OnlyTheActiveStateIsTickedAndNoneBeforeTheFirstSwitch) {
    Bot bot;
    bot.rt.RunFrames(6, kDt);
    for (const auto& [label, state] : bot.states) {
        EXPECT_EQ(state->updates + state->fixedUpdates, 0) << label;
    }

    bot.machine->SetState("Walk");
    bot.rt.RunFrames(6, kDt);
    // "Run" is not in the table, so Walk stays active and goes on being ticked: 6 frames before
    // this call and 6 after make 12 updates.
    bot.machine->SetState("Run");
    bot.rt.RunFrames(6, kDt);

    Recorded& walk = *bot.states["walk"];
    EXPECT_EQ(walk.updates, 12);
    // Fixed updates are not tied one to one to frames, so only a lower bound is checked over the
    // 12 frames.
    EXPECT_GE(walk.fixedUpdates, 9);
    for (const char* other : {"idle", "hop", "idle2"}) {
        EXPECT_EQ(bot.states[other]->updates + bot.states[other]->fixedUpdates, 0) << other;
    }
}

TEST(StMachine, MissingStateComponentEndsTheTableBuild) {
    Bot bot(true);
    // States listed ahead of the missing one keep their binding, and those after it get none.
    EXPECT_EQ(bot.Take(), (Strings{"bind idle", "bind walk", "bind hop"}));
    EXPECT_EQ(bot.log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(bot.log.Contains(LogLevel::Error, "'Missing'"));
}

TEST(State, SetAnimationWritesTheValueOverOneHundred) {
    struct Case {
        Anim state;
        float value;
    };
    const Case cases[] = {{Anim::Wait, 0.0f},     {Anim::Walk, 0.1f},     {Anim::Run, 0.2f},
                          {Anim::Looking1, 0.3f}, {Anim::Looking2, 0.4f}, {Anim::Work, 0.5f},
                          {Anim::Win, 0.8f},      {Anim::Lose, 0.9f},     {Anim::Fire1, 1.0f},
                          {Anim::Fire2, 1.1f}};
    Bot bot;
    Recorded& state = *bot.states["walk"];
    for (const Case& c : cases) {
        state.SetAnimation(c.state);
        // Compares floats exactly, so the division has to give the same float as the literal. No
        // state was entered, which shows that SetAnimation does not need an active one.
        EXPECT_EQ(bot.animator->GetFloat("State"), c.value)
            << "animation state " << static_cast<int>(c.state);
    }
}

TEST(State, LookingAndFireDrawOneOfTheirTwoVariantsEachTime) {
    struct Case {
        Anim state;
        float first;
        float second;
    };
    const Case cases[] = {{Anim::Looking, 0.3f, 0.4f}, {Anim::Fire, 1.0f, 1.1f}};
    Bot bot;
    Recorded& state = *bot.states["walk"];
    // A fixed seed repeats the same draws on each run, so the counts below cannot pass one time
    // and fail the next.
    Engine::Random::InitState(7);
    for (const Case& c : cases) {
        int first = 0;
        int second = 0;
        for (int i = 0; i < 1000; ++i) {
            state.SetAnimation(c.state);
            const float value = bot.animator->GetFloat("State");
            first += value == c.first ? 1 : 0;
            second += value == c.second ? 1 : 0;
        }
        // A third value would be counted in neither variable and pull the sum below 1000.
        EXPECT_EQ(first + second, 1000) << "only the two variants are written";
        // An even choice gives about 500 of each with a standard deviation near 16, so 430 leaves
        // wide room while still catching a lopsided draw.
        EXPECT_GT(first, 430);
        EXPECT_GT(second, 430);
    }
}

TEST(State, SetAnimationWithoutAnAnimatorRaisesMissingObject) {
    Bot bot;
    // Only the animator component goes. The bot and its states stay, so the state is left with a
    // reference whose target has ended.
    bot.scene.Destroy(*bot.animator);
    EXPECT_THROW(bot.states["walk"]->SetAnimation(Anim::Walk), Engine::MissingObjectError);
}

/*
 * Checks the order in which a Runtime calls its subsystems. Each hook goes through them by phase,
 * and by order of adding within a phase. The subsystems here write their name and the hook into
 * one shared list, which the tests compare with the expected sequence. A subsystem added while a
 * hook is being passed round joins once that round is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

using Strings = std::vector<std::string>;

// Notes each hook it receives, by name.
class Noting : public Engine::Subsystem {
public:
    Noting(Strings& notes, std::string name, Engine::SubsystemPhase phase)
        : _notes(&notes), _name(std::move(name)), _phase(phase) {}
    [[nodiscard]] Engine::SubsystemPhase GetPhase() const noexcept override { return _phase; }
    void OnFrameBegin() override { _notes->push_back(_name + ".begin"); }
    void OnFrameEnd() override { _notes->push_back(_name + ".end"); }
    void OnSceneLoaded(Engine::Scene&) override { _notes->push_back(_name + ".loaded"); }

private:
    Strings* _notes;
    std::string _name;
    Engine::SubsystemPhase _phase;
};

// The same, as types of their own, since a runtime holds one subsystem of a type.
struct Draw : Noting {
    explicit Draw(Strings& n) : Noting(n, "draw", Engine::SubsystemPhase::Draw) {}
};
struct Tweens : Noting {
    explicit Tweens(Strings& n) : Noting(n, "tweens", Engine::SubsystemPhase::Tweens) {}
};
struct Events : Noting {
    explicit Events(Strings& n) : Noting(n, "events", Engine::SubsystemPhase::InputEvents) {}
};
struct Reader : Noting {
    explicit Reader(Strings& n) : Noting(n, "input", Engine::SubsystemPhase::Input) {}
};
struct LateEvents : Noting {
    explicit LateEvents(Strings& n) : Noting(n, "events2", Engine::SubsystemPhase::InputEvents) {}
};

TEST(SubsystemPhase, EveryHookReachesTheSubsystemsInPhaseOrderWhateverTheOrderAdded) {
    Strings notes;
    Engine::Runtime runtime;
    // Added out of phase order, with two in InputEvents, so that sorting by phase and keeping ties
    // in order are both tested.
    runtime.AddSubsystem<Draw>(notes);
    runtime.AddSubsystem<Events>(notes);
    runtime.AddSubsystem<Tweens>(notes);
    runtime.AddSubsystem<Reader>(notes);
    runtime.AddSubsystem<LateEvents>(notes);
    runtime.SetBuildList({{"Empty", nullptr}});
    runtime.OpenScene(0);
    EXPECT_EQ(notes, (Strings{"input.loaded", "events.loaded", "events2.loaded", "tweens.loaded",
                              "draw.loaded"}))
        << "one phase keeps the order its subsystems were added in";
    notes.clear();
    runtime.Step(0.02f);
    // The end hooks run in the same phase order as the begin hooks, not in reverse.
    EXPECT_EQ(notes,
              (Strings{"input.begin", "events.begin", "events2.begin", "tweens.begin", "draw.begin",
                       "input.end", "events.end", "events2.end", "tweens.end", "draw.end"}));
}

// Adds a reader from inside its own frame-begin hook, once.
struct Adder : Noting {
    // The base keeps its list pointer private, so a second one is stored here to hand on to the
    // new Reader.
    explicit Adder(Strings& n, Engine::Runtime& r)
        : Noting(n, "adder", Engine::SubsystemPhase::Draw), runtime(&r), notes(&n) {}
    void OnFrameBegin() override {
        Noting::OnFrameBegin();
        // Without this check a second Reader would be added in the next frame.
        if (runtime->GetSubsystem<Reader>() == nullptr) {
            runtime->AddSubsystem<Reader>(*notes);
        }
    }
    Engine::Runtime* runtime;
    Strings* notes;
};

TEST(SubsystemPhase, OneAddedFromAHookJoinsInItsPhaseOnceTheHookHasReachedEveryOne) {
    Strings notes;
    Engine::Runtime runtime;
    runtime.OpenEmptyScene();
    runtime.AddSubsystem<Adder>(notes, runtime);
    runtime.Step(0.02f);
    // The reader misses the begin round in which it was added, but gets this frame's end hook,
    // already ahead of the adder because Input comes before Draw.
    EXPECT_EQ(notes, (Strings{"adder.begin", "input.end", "adder.end"}));
    notes.clear();
    runtime.Step(0.02f);
    // From the second frame on, the reader takes its place in both rounds.
    EXPECT_EQ(notes, (Strings{"input.begin", "adder.begin", "input.end", "adder.end"}));
}

}  // namespace

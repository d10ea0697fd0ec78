/*
 * Exercises the injection container through whole scenes: objects are built, the runtime is
 * stepped, and a shared journal of start calls is compared with the expected order. The Consumer
 * components note whether their bus and service were set at each call, so the journal proves
 * injection and call order at once. Scenes mostly go up inside a BuildScope, which holds waking
 * back until the block ends; components added outside one wake on the spot. Later tests cover
 * failures, scene reloads, the Find helper and two runtimes side by side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "DiScene.h"
#include "framework/di/Find.h"

using namespace DiTest;
using Engine::GameObject;
using Engine::LogLevel;
using Engine::Scene;

TEST_F(DiScene, InjectsEveryComponentBeforeAnyOfThemStartsThenRunsBothPassesInOrder) {
    Consumer* a = nullptr;
    Consumer* b = nullptr;
    {
        // Consumer a is created before the system object that carries the container. It can still
        // be injected because nothing in this block wakes until the scope closes; without the
        // scope it would wake with no container in the scene.
        Scene::BuildScope build(scene);
        a = &MakeConsumer("a");
        MakeSystem();
        b = &MakeConsumer("b");
    }
    EXPECT_TRUE(journal.empty()) << "nothing starts while the scene wakes";

    rt.Step(kDt);

    // Both sync calls come before the first after call, so OnSyncAfterStart may rely on the
    // OnSyncStart of the other components. The suffix on each entry shows that the fields were
    // already filled at that moment.
    EXPECT_EQ(journal,
              (Strings{"a.sync bus service", "b.sync bus service", "a.after bus service",
                       "b.after bus service", "a.update bus service", "b.update bus service"}));
    EXPECT_EQ(a->service->id, 1);
    EXPECT_TRUE(a->GetBus() == b->GetBus());
    EXPECT_EQ(a->GetProgression().Get(), scene.FindObjectOfType<SceneProgression>());
    EXPECT_TRUE(log.GetLines().empty());
}

// Each case gets its own runtime and scene, so a Service or Beacon from one case can't be found in
// another. An empty handle is turned into 0 for the comparison, which is why the cases number
// their components from 1 upwards.
TEST(MonoDI, InFieldsTakeTheFirstObjectOfExactlyTheirClass) {
    struct Case {
        const char* name;
        std::function<void(Scene&, GameObject& system)> build;
        int service;  // number of the injected Service, 0 for none
        int beacon;   // number of the injected Beacon, 0 for none
    };
    const Case cases[] = {
        {"the system object's own components before its children's",
         [](Scene& s, GameObject& system) {
             system.AddComponent<Service>(1);
             s.CreateObject("Child", &system.GetTransform()).AddComponent<Service>(2);
         },
         1, 0},
        {"a subclass of the field's type is no match",
         [](Scene&, GameObject& system) { system.AddComponent<DerivedService>(3); }, 0, 0},
        {"an inactive child of the system object is not offered",
         [](Scene& s, GameObject& system) {
             // The inactive object is created first and would win by order. Expecting 5 instead of
             // 4 therefore shows that it is skipped rather than merely outranked.
             GameObject& off = s.CreateObject("Off", &system.GetTransform());
             off.AddComponent<Service>(4);
             off.SetActive(false);
             s.CreateObject("On", &system.GetTransform()).AddComponent<Service>(5);
         },
         5, 0},
        {"singletons anywhere in the scene are offered",
         [](Scene& s, GameObject&) {
             GameObject& root = s.CreateObject("Root");
             s.CreateObject("Deep", &root.GetTransform()).AddComponent<Beacon>(6);
         },
         0, 6},
        {"an inactive singleton is not offered",
         [](Scene& s, GameObject&) {
             GameObject& off = s.CreateObject("Off");
             off.AddComponent<Beacon>(7);
             off.SetActive(false);
             s.CreateObject("On").AddComponent<Beacon>(8);
         },
         0, 8},
        {"system components come before scene singletons",
         [](Scene& s, GameObject& system) {
             // The scene singleton is created before the system's own Beacon, so 10 can win only
             // if the place of a component counts for more than its age.
             s.CreateObject("Elsewhere").AddComponent<Beacon>(9);
             system.AddComponent<Beacon>(10);
         },
         0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime rt;
        Engine::LogCapture log;
        Strings journal;
        Scene& s = rt.OpenEmptyScene();
        Consumer* consumer = nullptr;
        {
            Scene::BuildScope build(s);
            GameObject& system = s.CreateObject("System");
            system.AddComponent<MonoDI>();
            c.build(s, system);
            consumer = &s.CreateObject("Consumer").AddComponent<Consumer>(journal, "c");
        }
        rt.Step(kDt);
        EXPECT_EQ(consumer->service ? consumer->service->id : 0, c.service);
        EXPECT_EQ(consumer->beacon ? consumer->beacon->id : 0, c.beacon);
        // Some cases leave service or beacon empty. The bus must be there even so: an In field
        // without a match stays none and does not stop the rest of the injection.
        EXPECT_FALSE(consumer->GetBus().IsNone());
    }
}

TEST_F(DiScene, SingleMonoUnderTheSystemObjectIsReportedAndStillOffered) {
    Consumer* consumer = nullptr;
    {
        Scene::BuildScope build(scene);
        GameObject& system = MakeSystem();
        scene.CreateObject("Camera", &system.GetTransform()).AddComponent<Beacon>(3);
        consumer = &MakeConsumer("c");
    }
    // Counted before the first Step, so the misplaced singleton is reported while the scene wakes.
    // It is an error in the log only; the Beacon is still injected below.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "must not be placed in the system template"));
    EXPECT_EQ(consumer->beacon->id, 3);
}

TEST_F(DiScene, GetLooksAtTheOwnObjectAndGetChildAlsoAtInactiveDescendants) {
    Part* spare = nullptr;
    Part* onChild = nullptr;
    Consumer* bare = nullptr;
    Consumer* withPart = nullptr;
    Part* ownPart = nullptr;
    {
        Scene::BuildScope build(scene);
        MakeSystem();
        spare = &scene.CreateObject("Spare").AddComponent<Part>();
        bare = &MakeConsumer("bare");
        bare->own = spare;  // a value set beforehand is overwritten
        GameObject& hidden = scene.CreateObject("Hidden", &bare->GetTransform());
        // A DerivedPart on an inactive child has to satisfy a Handle<Part> field. GetChild thus
        // accepts subclasses and inactive objects, whereas an In field accepts neither.
        onChild = &hidden.AddComponent<DerivedPart>();
        hidden.SetActive(false);

        withPart = &MakeConsumer("withPart");
        // This Part is added after the Consumer on the same object. It is found all the same,
        // because the fields are filled when the scope closes and not when the Consumer is added.
        ownPart = &withPart->GetGameObject().AddComponent<Part>();
        scene.CreateObject("Child", &withPart->GetTransform()).AddComponent<Part>();
    }
    // The object of bare has no Part of its own, so the lookup leaves none and the spare set above
    // is gone. A value assigned before waking doesn't serve as a fallback.
    EXPECT_TRUE(bare->own.IsNone());
    EXPECT_TRUE(bare->below == Engine::Handle<Part>(onChild));
    EXPECT_TRUE(withPart->own == Engine::Handle<Part>(ownPart));
    EXPECT_TRUE(withPart->below == Engine::Handle<Part>(ownPart)) << "the own object comes first";
}

TEST_F(DiScene, ComponentWokenAfterTheStartPassesStartsDuringItsOwnWaking) {
    GameObject* sleeper = nullptr;
    {
        Scene::BuildScope build(scene);
        MakeSystem();
        sleeper = &scene.CreateObject("Sleeper");
        sleeper->AddComponent<Consumer>(journal, "sleeper");
        // Switched off before the scope closes, so the Consumer on it does not wake with the scene
        // and misses both start passes.
        sleeper->SetActive(false);
    }
    rt.Step(kDt);
    ASSERT_TRUE(journal.empty());

    // No BuildScope is open here, so the component wakes inside AddComponent. The journal is
    // compared without a Step in between, which proves that injection and both start calls have
    // finished by the time AddComponent returns.
    scene.CreateObject("Late").AddComponent<Consumer>(journal, "late");
    EXPECT_EQ(journal, (Strings{"late.sync bus service", "late.after bus service"}));

    journal.clear();
    // Activation is the first waking of this component, and it catches up on both calls before
    // SetActive returns.
    sleeper->SetActive(true);
    EXPECT_EQ(journal, (Strings{"sleeper.sync bus service", "sleeper.after bus service"}));
}

namespace {
// Activates an object from one of its start calls.
struct Waker : InjectedMono {
    // The target is kept as a plain pointer, so it has to exist for as long as the start calls of
    // this component may still come.
    Waker(Strings& journal, GameObject& target, bool inAfterStart)
        : _journal(&journal), _target(&target), _inAfterStart(inAfterStart) {}

protected:
    void OnSyncStart() override {
        _journal->push_back("waker.sync");
        if (!_inAfterStart) {
            _target->SetActive(true);
        }
    }
    void OnSyncAfterStart() override {
        _journal->push_back("waker.after");
        if (_inAfterStart) {
            _target->SetActive(true);
        }
    }

private:
    Strings* _journal;
    GameObject* _target;
    bool _inAfterStart;
};
}  // namespace

TEST(MonoDI, ComponentWokenDuringTheStartPassesStillGetsBothCallsInOrder) {
    struct Case {
        bool inAfterStart;
        Strings expected;
    };
    // Woken during the sync pass, late still joins that pass, so its sync call comes before
    // waker.after. Woken during the after pass, it first gets the sync call it missed and then its
    // after call, so its own two calls never swap.
    const Case cases[] = {
        {false, {"waker.sync", "late.sync bus service", "waker.after", "late.after bus service"}},
        {true, {"waker.sync", "waker.after", "late.sync bus service", "late.after bus service"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inAfterStart ? "woken in OnSyncAfterStart" : "woken in OnSyncStart");
        Engine::Runtime rt;
        Strings journal;
        Scene& s = rt.OpenEmptyScene();
        {
            Scene::BuildScope build(s);
            GameObject& system = s.CreateObject("System");
            system.AddComponent<MonoDI>();
            system.AddComponent<Service>(1);
            GameObject& late = s.CreateObject("Late");
            late.AddComponent<Consumer>(journal, "late");
            late.SetActive(false);
            s.CreateObject("Waker").AddComponent<Waker>(journal, late, c.inAfterStart);
        }
        rt.Step(kDt);
        // The step also runs Update, which adds a fifth entry for late that is of no interest
        // here. The minimum keeps a shorter journal as it is, since resize would otherwise pad it
        // with empty strings.
        journal.resize(std::min<std::size_t>(journal.size(), 4));
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(DiScene, FailingStartCallEndsThePassAndLeavesTheRestWaiting) {
    {
        Scene::BuildScope build(scene);
        MakeSystem();
        // The exception is thrown after the note is written, so a.sync still shows up in the
        // journal.
        MakeConsumer("a").failInSyncStart = true;
        MakeConsumer("b");
    }
    rt.Step(kDt);
    // Added after the failed pass. The passes never completed, so this component is not treated as
    // a late arrival that starts at once; it gets its fields but no start calls.
    scene.CreateObject("Late").AddComponent<Consumer>(journal, "late");
    rt.Step(kDt);

    // Updates go on for all three components despite the failure. Two steps give one update entry
    // per Consumer because it notes its first Update only, and the single logged error shows that
    // the pass is not tried again in the second step.
    EXPECT_EQ(journal, (Strings{"a.sync bus service", "a.update bus service",
                                "b.update bus service", "late.update bus service"}))
        << "neither b nor the later component gets a start call";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "set-up failed"));
}

TEST_F(DiScene, SceneWithoutContainerInjectsNothingAndLogsTheWakingFailure) {
    // Wakes at once, as no BuildScope is open, and finds no container in the scene. The failure is
    // logged a single time over both frames, and the component still gets its updates, with empty
    // fields.
    Consumer& orphan = MakeConsumer("orphan");
    rt.RunFrames(2, kDt);

    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MonoDI"));
    EXPECT_TRUE(orphan.GetBus().IsNone());
    EXPECT_EQ(journal, (Strings{"orphan.update"}));
}

namespace {
struct Ping {};

// Subscribes to Ping in its start pass, for itself and for a receiver that outlives every scene.
struct Listener : InjectedMono {
    Listener(Strings& journal, std::string label, Engine::Object& keeper)
        : _journal(&journal), _label(std::move(label)), _keeper(&keeper) {}
    [[nodiscard]] Engine::Handle<SignalBus> GetBus() const { return _signalBus; }

protected:
    void OnSyncStart() override {
        // One handler is tied to this component and one to the keeper, which is not part of the
        // scene. Destroying the scene's objects does not end the keeper's subscription by itself,
        // so the reload test depends on each scene having a bus of its own.
        _signalBus->Sub<Ping>(*this, [this](Ping) { _journal->push_back(_label); });
        _signalBus->Sub<Ping>(
            *_keeper, [this, label = _label](Ping) { _journal->push_back(label + " via keeper"); });
    }

private:
    Strings* _journal;
    std::string _label;
    Engine::Object* _keeper;
};
}  // namespace

TEST(MonoDI, ReloadedSceneGetsANewContainerAndBusAndNothingOfTheOldSceneIsCalled) {
    Engine::Runtime rt;
    Strings journal;
    // The keeper is created under this scope on the runtime's object registry and outside any
    // scene, so it lives through the reload. Being declared after rt, it is also destroyed before
    // it.
    Engine::ObjectRegistry::Scope ids(rt.GetServices().GetObjects());
    Engine::Object keeper;
    int loads = 0;
    // The builder runs on each load of the scene, and the counter gives each Listener a new label:
    // scene 1 first, scene 2 after the reload.
    rt.SetBuildList({{"Level", [&](Scene& s) {
                          GameObject& system = s.CreateObject("System");
                          system.AddComponent<MonoDI>();
                          s.CreateObject("Listener")
                              .AddComponent<Listener>(journal, "scene " + std::to_string(++loads),
                                                      keeper);
                      }}});
    rt.OpenScene(0);
    rt.Step(kDt);
    // Held as a handle so that it can be asked after the reload whether its object is gone. A
    // plain pointer would dangle by then.
    const Engine::Handle<SignalBus> firstBus =
        rt.GetActiveScene().FindObjectOfType<Listener>()->GetBus();
    const Engine::Handle<MonoDI> firstContainer = &MonoDI::Instance(rt.GetActiveScene());
    firstBus->Fire(Ping{});
    EXPECT_EQ(journal, (Strings{"scene 1", "scene 1 via keeper"}));

    rt.LoadScene(0);
    rt.RunFrames(2, kDt);
    journal.clear();
    const Engine::Handle<SignalBus> secondBus =
        rt.GetActiveScene().FindObjectOfType<Listener>()->GetBus();
    secondBus->Fire(Ping{});

    // An entry with scene 1 would mean that a subscription had been carried over from the old bus
    // to the new one.
    EXPECT_EQ(journal, (Strings{"scene 2", "scene 2 via keeper"}));
    EXPECT_TRUE(firstBus.IsNone());
    EXPECT_TRUE(firstContainer.IsNone());
    EXPECT_EQ(&MonoDI::Instance(rt.GetActiveScene()).GetScene(), &rt.GetActiveScene());
}

TEST_F(DiScene, FindReturnsActiveComponentsUnderTheRootsInHierarchyOrder) {
    GameObject& first = scene.CreateObject("First");
    first.AddComponent<Service>(1);
    scene.CreateObject("Child", &first.GetTransform()).AddComponent<Service>(2);
    GameObject& off = scene.CreateObject("Off");
    off.AddComponent<Service>(3);
    off.SetActive(false);
    GameObject& last = scene.CreateObject("Last");
    GameObject& hiddenChild = scene.CreateObject("Hidden", &last.GetTransform());
    hiddenChild.AddComponent<Service>(4);
    hiddenChild.SetActive(false);
    // Find also returns subclasses, unlike an In field. The services 3 and 4 sit on inactive
    // objects and are left out, which gives 1, 2, 5.
    last.AddComponent<DerivedService>(5);

    std::vector<int> found;
    for (Service* s : Template::Scripts::DI::Utils::Find<Service>(scene)) {
        found.push_back(s->id);
    }
    EXPECT_EQ(found, (std::vector<int>{1, 2, 5}));
}

TEST(MonoDI, TwoRunsKeepTheirOwnContainerWhenTheirComponentsWakeInTurn) {
    Strings journal;
    Engine::Runtime a;
    Engine::Runtime b;
    Engine::ObjectRegistry::Scope ids(a.GetServices().GetObjects());
    Engine::Object keeper;
    const auto build = [&](Engine::Runtime& rt, const std::string& name) -> Listener& {
        Scene& s = rt.OpenEmptyScene(name);
        s.CreateObject("System").AddComponent<MonoDI>();
        return s.CreateObject("Listener").AddComponent<Listener>(journal, name, keeper);
    };
    Listener& inA = build(a, "a");
    a.Step(kDt);
    const Engine::Handle<SignalBus> busOfA = inA.GetBus();
    // Run b gathers its own container after a has started. If the container were kept once for the
    // whole process, the component that wakes in a afterwards would get the bus of b.
    build(b, "b");
    b.Step(kDt);

    // A component that wakes in run a later on joins a's container as it is.
    Listener& late =
        a.GetActiveScene().CreateObject("Late").AddComponent<Listener>(journal, "late", keeper);
    EXPECT_FALSE(busOfA.IsNone()) << "a's container was not gathered again";
    EXPECT_TRUE(late.GetBus() == busOfA);
    busOfA->Fire(Ping{});
    // The Listener of b writes to the same journal under its own name, so the missing b entries
    // show that the Ping stayed within run a.
    EXPECT_EQ(journal, (Strings{"a", "a via keeper", "late", "late via keeper"}));
}

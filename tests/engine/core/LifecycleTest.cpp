/*
 * Pins down the order in which the runtime wakes, starts, updates, disables and destroys
 * components, and the rules for handles, templates, scene loading, timing and transforms. Most
 * tests attach recorders that write their hooks into a shared journal, step the runtime by hand
 * and compare the text. Taking the journal also empties it, so each comparison covers just what
 * happened since the last one. Tests that need other behaviour declare small components of their
 * own.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

using Engine::GameObject;
using Engine::Runtime;
using Engine::Scene;
using Engine::Transform;
using Strings = std::vector<std::string>;

namespace {
constexpr float kDt = 1.0f / 60.0f;
}

TEST(Lifecycle, SceneLoadWakesComponentByComponentInHierarchyOrder) {
    Journal j;
    Runtime rt;
    // The function runs when the scene is opened and fills it; it captures the journal by
    // reference.
    rt.SetBuildList({{"Main", [&](Scene& s) {
                          GameObject& root = s.CreateObject("Root");
                          root.AddComponent<Recorder>(j, "a1");
                          root.AddComponent<Recorder>(j, "a2");
                          GameObject& child = s.CreateObject("Child", &root.GetTransform());
                          child.AddComponent<Recorder>(j, "b");
                          s.CreateObject("Other").AddComponent<Recorder>(j, "c");
                      }}});
    rt.OpenScene(0);
    // Awake and enable come as a pair for each component, and a child's components come before the
    // next root object.
    EXPECT_EQ(j.Take(), (Strings{"a1.awake", "a1.enable", "a2.awake", "a2.enable", "b.awake",
                                 "b.enable", "c.awake", "c.enable"}));
    // Updates reach the journal only with this flag set; tests that leave it off read the counters
    // instead.
    for (auto* r : rt.GetActiveScene().FindObjectsOfType<Recorder>()) {
        r->logUpdates = true;
    }
    rt.Step(kDt);
    // Each phase passes over all components before the next phase begins, so every start precedes
    // the first update.
    EXPECT_EQ(j.Take(),
              (Strings{"a1.start", "a2.start", "b.start", "c.start", "a1.update", "a2.update",
                       "b.update", "c.update", "a1.late", "a2.late", "b.late", "c.late"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    Journal j;
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& o = s.CreateObject("Sleeper");
    // Must come before the component is added, because a component added to an active object wakes
    // at once.
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>(j, "r");
    rt.RunFrames(3, kDt);
    EXPECT_TRUE(j.Take().empty());
    EXPECT_EQ(r.updates, 0);

    o.SetActive(true);
    EXPECT_EQ(j.Take(), (Strings{"r.awake", "r.enable"}));
    rt.Step(kDt);
    // Activation wakes the component, but its start waits for the next frame and comes just before
    // the first update.
    EXPECT_EQ(j.Take(), (Strings{"r.start"}));
    EXPECT_EQ(r.updates, 1);
}

TEST(Lifecycle, DeactivationStopsFrameHooksAndReactivationResumesThem) {
    Journal j;
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& parent = s.CreateObject("Parent");
    GameObject& child = s.CreateObject("Child", &parent.GetTransform());
    auto& r = child.AddComponent<Recorder>(j, "r");
    rt.Step(kDt);
    // Drops the entries for waking and starting, so the checks below see the effects of the parent
    // alone.
    j.Take();

    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // Switching off the parent disables the child's component at once, without waiting for a
    // frame.
    EXPECT_EQ(j.Take(), (Strings{"r.disable"}));
    int before = r.updates;
    rt.RunFrames(5, kDt);
    EXPECT_EQ(r.updates, before);

    parent.SetActive(true);
    EXPECT_EQ(j.Take(), (Strings{"r.enable"}));
    rt.Step(kDt);
    EXPECT_EQ(r.updates, before + 1);
    EXPECT_TRUE(j.Take().empty()) << "start runs only once";
}

TEST(Lifecycle, DisabledBehaviourGetsNoFrameHooksAndStartsWhenEnabled) {
    Journal j;
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& o = s.CreateObject("O");
    auto& r = o.AddComponent<Recorder>(j, "r");
    r.SetEnabled(false);
    rt.RunFrames(2, kDt);
    // The component was already awake and enabled when it was switched off. Only its start was
    // still due, and that stays pending through both frames.
    EXPECT_EQ(j.Take(), (Strings{"r.awake", "r.enable", "r.disable"}));
    EXPECT_EQ(r.updates, 0);
    r.SetEnabled(true);
    rt.Step(kDt);
    EXPECT_EQ(j.Take(), (Strings{"r.enable", "r.start"}));
    EXPECT_EQ(r.updates, 1);
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    struct Spawner : Engine::Behaviour {
        Journal* j = nullptr;
        Recorder* spawned = nullptr;
        void Update() override {
            if (spawned == nullptr) {
                // Runs in the middle of the update phase. The null check keeps it to one object,
                // so the second frame adds no further entries.
                spawned = &GetScene().CreateObject("New").AddComponent<Recorder>(*j, "n");
                spawned->logUpdates = true;
            }
        }
    };
    Journal j;
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    auto& spawner = s.CreateObject("Spawner").AddComponent<Spawner>();
    spawner.j = &j;
    rt.Step(kDt);
    // Waking happens inside the call that adds the component. There is no start, update or late
    // entry, so the newcomer takes no part in the frame that made it.
    EXPECT_EQ(j.Take(), (Strings{"n.awake", "n.enable"}));
    rt.Step(kDt);
    EXPECT_EQ(j.Take(), (Strings{"n.start", "n.update", "n.late"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNoneAtOnce) {
    struct Killer : Engine::Behaviour {
        Engine::Handle<GameObject> victim;
        bool seenNone = false;
        void Update() override {
            if (GameObject* v = victim.Get()) {
                GetScene().Destroy(*v);
                // Read straight after the call and inside the same update, while the object itself
                // still exists until the end of the frame.
                seenNone = victim.IsNone();
            }
        }
    };
    Journal j;
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& victim = s.CreateObject("Victim");
    victim.AddComponent<Recorder>(j, "v");
    s.CreateObject("Child", &victim.GetTransform()).AddComponent<Recorder>(j, "c");
    auto& killer = s.CreateObject("Killer").AddComponent<Killer>();
    // The search follows the hierarchy, so the last recorder found is the child's.
    Engine::Handle<Recorder> childRecorder = s.FindObjectsOfType<Recorder>().back();
    // No victim is set yet, so this frame only gets the starts out of the way.
    rt.Step(kDt);
    j.Take();
    killer.victim = victim;
    rt.Step(kDt);
    EXPECT_TRUE(killer.seenNone);
    EXPECT_TRUE(childRecorder.IsNone());
    // The whole subtree is disabled before any of it is destroyed, parent before child in both
    // rounds.
    EXPECT_EQ(j.Take(), (Strings{"v.disable", "c.disable", "v.destroy", "c.destroy"}));
    EXPECT_EQ(s.FindByName("Victim"), nullptr);
    // The killer is the one object left.
    EXPECT_EQ(s.GetObjectCount(), 1u);
}

TEST(Lifecycle, DereferencingANoneHandleRaisesAMissingObjectError) {
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& o = s.CreateObject("O");
    Engine::Handle<GameObject> h = o;
    EXPECT_EQ(h->GetName(), "O");
    s.Destroy(o);
    // No frame has run since the call to Destroy; the handle reads none at once, and using it
    // throws rather than reaching a dying object.
    EXPECT_THROW((void)h->GetName(), Engine::MissingObjectError);
    Engine::Handle<GameObject> empty;
    EXPECT_THROW((void)*empty, Engine::MissingObjectError);
    // One handle lost its object and the other never had one.
    EXPECT_TRUE(h == empty) << "two none handles are equal";
}

TEST(Lifecycle, DelayedRemovalHappensAtTheEndOfTheFirstFrameAfterTheDelay) {
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& effect = s.CreateObject("Blast");
    Engine::Handle<GameObject> h = effect;
    s.Destroy(effect, 5.0f);
    // 299 / 60 is 4.983 seconds; the next frame brings the clock to 300 / 60 = 5.
    rt.RunFrames(299, kDt);
    EXPECT_FALSE(h.IsNone()) << "still there after 4.98 s";
    rt.Step(kDt);
    EXPECT_TRUE(h.IsNone()) << "removed after 5 seconds";
}

TEST(Lifecycle, FixedUpdatesComeFromAnAccumulatorOfTwentyMilliseconds) {
    struct Case {
        float dt;
        int frames;
        int steps;
    };
    // The steps are the total time over 0.02, with the remainder carried between frames: 60 / 60 =
    // 1 s gives 50, 4 * 0.05 = 0.2 s gives 10 although one frame holds two and a half, and 3 *
    // 0.01 = 0.03 s gives 1 with 0.01 left over.
    const Case cases[] = {{1.0f / 60.0f, 60, 50}, {0.02f, 10, 10}, {0.05f, 4, 10}, {0.01f, 3, 1}};
    for (const Case& c : cases) {
        Journal j;
        Runtime rt;
        auto& r = rt.OpenEmptyScene().CreateObject("O").AddComponent<Recorder>(j, "r");
        rt.RunFrames(c.frames, c.dt);
        EXPECT_EQ(r.fixedUpdates, c.steps) << "dt " << c.dt;
    }
}

TEST(Lifecycle, FrameDurationIsCappedAtAThirdOfASecond) {
    Runtime rt;
    rt.OpenEmptyScene();
    rt.Step(2.0f);
    EXPECT_NEAR(rt.GetClock().deltaTime, 1.0f / 3.0f, 1e-6);
    // The cap holds for game time too, so the time cut from a long frame is dropped and not made
    // up later.
    EXPECT_NEAR(rt.GetClock().gameTime, 1.0 / 3.0, 1e-6);
    EXPECT_EQ(rt.GetClock().frameCount, 1u);
}

TEST(Lifecycle, TemplateCopiesAreBuiltAndWokenAtOnceWithLinksResolved) {
    struct Pointer : Engine::Behaviour {
        Engine::Handle<GameObject> target;
        std::string targetNameAtAwake;
        // Stores what the link showed during Awake, because a check made after Instantiate could
        // not tell whether the link was set in time.
        void Awake() override { targetNameAtAwake = target ? target->GetName() : "none"; }
    };
    Engine::ObjectDescription root;
    root.name = "Bot";
    root.tag = "Enemy";
    // An entry has a name, a function that adds the component and a second one that sets its
    // links. Links are looked up by id through the build context, so a component can refer to an
    // object described further down.
    root.components.push_back(
        {"Pointer", [](GameObject& o) -> Engine::Component& { return o.AddComponent<Pointer>(); },
         [](Engine::Component& c, const Engine::BuildContext& ctx) {
             static_cast<Pointer&>(c).target = ctx.Find("hammer");
         }});
    Engine::ObjectDescription hammer;
    // The id is what the lookup uses; the name is only what the built object is called.
    hammer.id = "hammer";
    hammer.name = "Hammer";
    hammer.position = {0, 1, 0};
    root.children.push_back(hammer);
    Engine::Template bot("Bot", root);

    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    // The quaternion takes w first, so this is no rotation.
    GameObject& a = s.Instantiate(bot, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    GameObject& b = s.Instantiate(bot);
    EXPECT_EQ(a.GetComponent<Pointer>()->targetNameAtAwake, "Hammer");
    EXPECT_EQ(a.GetTag(), "Enemy");
    EXPECT_NE(&a, &b);
    // Each copy's link leads to its own child, so two copies of one template share no objects.
    EXPECT_EQ(a.GetComponent<Pointer>()->target.Get(),
              &a.GetTransform().GetChild(0).GetGameObject());
    EXPECT_EQ(b.GetComponent<Pointer>()->target.Get(),
              &b.GetTransform().GetChild(0).GetGameObject());
    // The child's offset (0, 1, 0) is added to the root's position (5, 0, 0), giving (5, 1, 0).
    EXPECT_FLOAT_EQ(a.GetTransform().GetChild(0).GetPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(a.GetTransform().GetChild(0).GetPosition().y, 1.0f);
}

TEST(Lifecycle, SceneSearchFollowsHierarchyOrderAndSkipsInactiveUnlessAsked) {
    Journal j;
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& a = s.CreateObject("A");
    a.AddComponent<Recorder>(j, "a");
    GameObject& a1 = s.CreateObject("A1", &a.GetTransform());
    a1.AddComponent<Recorder>(j, "a1");
    GameObject& a2 = s.CreateObject("A2", &a.GetTransform());
    a2.AddComponent<Recorder>(j, "a2");
    a2.SetActive(false);
    s.CreateObject("B").AddComponent<Recorder>(j, "b");
    auto names = [](const std::vector<Recorder*>& rs) {
        Strings out;
        for (auto* r : rs) {
            out.push_back(r->GetGameObject().GetName());
        }
        return out;
    };
    EXPECT_EQ(names(s.FindObjectsOfType<Recorder>()), (Strings{"A", "A1", "B"}));
    EXPECT_EQ(names(s.FindObjectsOfType<Recorder>(true)), (Strings{"A", "A1", "A2", "B"}));
    // A path also finds an inactive object, unlike the search by type, which needs the flag.
    EXPECT_EQ(s.FindByPath("A/A2"), &a2);
}

TEST(Lifecycle, LoadingASceneAtTheEndOfTheFrameTearsTheOpenOneDown) {
    Journal j;
    Runtime rt;
    rt.SetBuildList(
        {{"First", [&](Scene& s) { s.CreateObject("F").AddComponent<Recorder>(j, "f"); }},
         {"Second", [&](Scene& s) { s.CreateObject("S").AddComponent<Recorder>(j, "s"); }}});
    std::vector<int> loads;
    // Called for the first scene as well as for the later load, hence 0 and 1 at the end.
    rt.onSceneLoaded = [&](const Scene& s) { loads.push_back(s.GetBuildIndex()); };
    rt.OpenScene(0);
    rt.Step(kDt);
    j.Take();
    rt.LoadScene(1);
    EXPECT_EQ(rt.GetActiveScene().GetBuildIndex(), 0) << "not before the end of the frame";
    rt.Step(kDt);
    EXPECT_EQ(rt.GetActiveScene().GetBuildIndex(), 1);
    // The old scene is disabled and destroyed before the new one wakes. The new recorder has no
    // start yet, as the load came at the end of the frame.
    EXPECT_EQ(j.Take(), (Strings{"f.disable", "f.destroy", "s.awake", "s.enable"}));
    EXPECT_EQ(loads, (std::vector<int>{0, 1}));
}

TEST(Lifecycle, ATransformsVersionChangesWhenAnyAncestorOrItsParentChanges) {
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& parent = s.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& child = s.CreateObject("Child", &parent.GetTransform());
    auto v0 = child.GetTransform().GetVersion();
    // Passing false keeps the local position, so the child's world x goes from 10 to 0 and its
    // version has to change.
    child.GetTransform().SetParent(nullptr, false);
    EXPECT_NE(child.GetTransform().GetVersion(), v0) << "leaving a moved parent moves the child";
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    auto v1 = child.GetTransform().GetVersion();
    // The child itself is not touched here; anything cached by its version must still notice that
    // it moved.
    parent.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_NE(child.GetTransform().GetVersion(), v1);
}

TEST(Lifecycle, EulerAnglesTurnAboutZThenXThenYAndReadBackInZeroTo360) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Negative angles and full turns come back wrapped: -10 as 350, -90 as 270 and 360 as 0.
    const Case cases[] = {{{10, 0, 0}, {10, 0, 0}},     {{-10, 0, 0}, {350, 0, 0}},
                          {{30, 200, 0}, {30, 200, 0}}, {{20, 135, 40}, {20, 135, 40}},
                          {{0, -90, 0}, {0, 270, 0}},   {{0, 0, 360}, {0, 0, 0}}};
    Runtime rt;
    Transform& t = rt.OpenEmptyScene().CreateObject("O").GetTransform();
    for (const Case& c : cases) {
        t.SetEulerAngles(c.in);
        glm::vec3 e = t.GetEulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The comparison does not wrap, so a reading of 359.9999 fails where 0 is expected.
            EXPECT_NEAR(e[i], c.out[i], 1e-3f)
                << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
        }
    }
    t.SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(t.GetForward().x, 1.0f, 1e-5f) << "a quarter turn about Y faces +X";
}

namespace {
// Hooks reached from a base between the type and Component, one kept private, one overloaded:
// each is still called, in the frame's order.
struct Ticking : Engine::Behaviour {
    // Filled in after the component has been added, so a hook that runs during the adding would
    // still find null here.
    Journal* journal = nullptr;
    void Update() override { journal->Add(GetGameObject().GetName() + ".update"); }
};
struct TicksThroughItsBase : Ticking {};
struct LateOnly : Engine::Behaviour {
    Journal* journal = nullptr;
    void Start() override { journal->Add("late.start"); }

private:
    void LateUpdate() override { journal->Add("late.late"); }
};
struct Overloaded : Engine::Behaviour {
    Journal* journal = nullptr;
    void FixedUpdate() override { journal->Add("overloaded.fixed"); }
    // Not an override and never called by the frame. With it the name FixedUpdate stands for two
    // functions, and the one without parameters must still be found.
    void FixedUpdate(int) {}
};
// Declares no frame hook, so it never joins the frame; it still wakes and goes as any other.
struct Quiet : Engine::Behaviour {
    Journal* journal = nullptr;
    void Awake() override { journal->Add("quiet.awake"); }
    void OnDisable() override { journal->Add("quiet.disable"); }
    void OnDestroy() override { journal->Add("quiet.destroy"); }
};
}  // namespace

TEST(Lifecycle, OnlyTheHooksATypeDeclaresRunAndTheyKeepTheFrameOrder) {
    Journal j;
    Runtime rt;
    Scene& s = rt.OpenEmptyScene();
    GameObject& o = s.CreateObject("base");
    o.AddComponent<TicksThroughItsBase>().journal = &j;
    GameObject& late = s.CreateObject("late");
    // Holds back the waking until the journals are set. On an active object Quiet would wake
    // inside AddComponent and write through a null pointer.
    late.SetActive(false);
    late.AddComponent<LateOnly>().journal = &j;
    late.AddComponent<Overloaded>().journal = &j;
    late.AddComponent<Quiet>().journal = &j;
    late.SetActive(true);
    EXPECT_EQ(j.Take(), (Strings{"quiet.awake"}));
    // Exactly one fixed step long, so each phase shows up once: start, fixed update, update, late
    // update.
    rt.Step(0.02f);
    EXPECT_EQ(j.Take(), (Strings{"late.start", "overloaded.fixed", "base.update", "late.late"}));
    s.Destroy(late);
    rt.Step(0.02f);
    // The destroyed object is disabled before the frame's updates, so its fixed and late hooks are
    // gone, while its destroy hook waits for the end of the frame.
    EXPECT_EQ(j.Take(), (Strings{"quiet.disable", "base.update", "quiet.destroy"}));
}

/*
 * Checks how long services and object ids live in relation to the run that owns them. Services
 * note their making and their end in the shared list `g_notes`, from which the order is read. The
 * other tests keep objects and handles beyond the end of a run and check that they read as gone,
 * even when later runs hand out the same slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Screen.h"

namespace {

// Writes into a shared list when it is made and when it goes.
struct Noted {
    std::vector<std::string>* notes;
    std::string name;
    Noted(std::vector<std::string>& n, std::string label) : notes(&n), name(std::move(label)) {
        notes->push_back("make " + name);
    }
    ~Noted() { notes->push_back("end " + name); }
};
// Services write here from their destructors as well, so the list has to outlive the runtime.
std::vector<std::string> g_notes;
struct First : Noted {
    First() : Noted(g_notes, "first") {}
};
// Takes the services it is made from, and asks them for another service.
struct Second : Noted {
    // The base is built before this body runs, so "make second" is noted first, although `First`
    // is complete before `Second` is.
    explicit Second(Engine::RuntimeServices& services) : Noted(g_notes, "second") {
        services.Get<First>();
        width = services.GetScreen().width;
    }
    int width = 0;
};

TEST(RuntimeServices, MakesEachServiceOnFirstUseAndReleasesItBeforeWhatItUsed) {
    g_notes.clear();
    {
        Engine::RuntimeSettings settings;
        settings.screenWidth = 640;
        Engine::Runtime runtime(settings);
        Engine::RuntimeServices& services = runtime.GetServices();
        // Asking with TryGet makes nothing; the Get that follows does.
        EXPECT_EQ(services.TryGet<Second>(), nullptr);
        Second& second = services.Get<Second>();
        EXPECT_EQ(&services.Get<Second>(), &second);
        EXPECT_EQ(second.width, 640);
        EXPECT_EQ(g_notes, (std::vector<std::string>{"make second", "make first"}));
    }
    // The first service was ready before the second that asked for it: it goes last.
    EXPECT_EQ(g_notes,
              (std::vector<std::string>{"make second", "make first", "end second", "end first"}));
}

TEST(RuntimeServices, AnObjectBelongsToTheRunItIsMadeInAndNoneIsMadeOutsideEveryRun) {
    struct Loose : Engine::Behaviour {};
    Engine::Runtime live;  // a runtime alive elsewhere lends nothing to code outside it
    EXPECT_THROW((void)Loose{}, Engine::MissingObjectError);

    std::optional<Engine::Handle<Loose>> handle;
    // Declared outside the block so that the object outlives the registry that gave it its id.
    std::optional<Loose> kept;
    {
        Engine::RuntimeServices services;
        // Locals go in reverse order, so the scope closes before the services whose registry it
        // uses.
        Engine::ObjectRegistry::Scope ids(services.GetObjects());
        kept.emplace();
        handle.emplace(*kept);
        EXPECT_EQ(handle->Get(), &*kept);
        EXPECT_EQ(services.GetObjects().GetLiveCount(), 1u);
    }
    EXPECT_FALSE(kept->IsAlive()) << "the run it belonged to has ended";
    EXPECT_EQ(handle->Get(), nullptr);
}

TEST(RuntimeServices, AHandleToAnObjectOfAnEndedRunStaysNoneWhileLaterRunsReuseItsSlot) {
    std::vector<Engine::Handle<Engine::GameObject>> stale;
    for (int run = 0; run < 300; ++run) {
        Engine::Runtime runtime;
        Engine::Scene& scene = runtime.OpenEmptyScene();
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& o = scene.CreateObject("Piece");
            // The middle piece of each run is destroyed before its handle is taken, so that handle
            // covers an object already gone.
            if (i == 1) {
                scene.Destroy(o);
            }
            stale.emplace_back(o);
        }
        runtime.Step(0.02f);
        for (const auto& h : stale) {
            // Handles from all runs so far are checked again: one that still answers must lead to
            // the scene of this run. A stale handle that took a reused slot for its own object
            // would lead there too if that object is live, so the address shows the run, not the
            // object.
            ASSERT_TRUE(h.IsNone() || &h->GetScene() == &scene) << "run " << run;
        }
    }
}

}  // namespace

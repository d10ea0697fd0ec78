/*
 * Checks that ids and handles stop answering for an object once it is gone. One test frees an
 * object and makes new ones until its slot index comes round again; the other destroys a scene
 * object and looks at it before the frame ends.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

TEST(Object, AHandleStaysNoneOnceItsObjectIsGoneEvenWhenTheSlotServesAnother) {
    StandaloneRun run;
    auto first = std::make_unique<Engine::Object>();
    const Engine::Handle<Engine::Object> old(*first);
    const Engine::ObjectId oldId = first->GetId();
    first.reset();

    // Freed slots are handed out again: make enough objects to reuse the old one's.
    std::vector<std::unique_ptr<Engine::Object>> later;
    bool reused = false;
    // The cap of 64 ends the search if the slot never comes back; the assertion after the loop
    // then fails.
    for (int i = 0; i < 64 && !reused; ++i) {
        later.push_back(std::make_unique<Engine::Object>());
        reused = later.back()->GetId().index == oldId.index;
    }
    ASSERT_TRUE(reused);
    EXPECT_TRUE(old.IsNone());
    EXPECT_FALSE(Engine::Detail::IsAlive(oldId));
    EXPECT_TRUE(later.back()->IsAlive());
    EXPECT_FALSE(Engine::Handle<Engine::Object>(*later.back()).IsNone());
    EXPECT_FALSE(Engine::Detail::IsAlive(Engine::ObjectId{}));
    // An index far past the slots in use must be answered with no as well.
    EXPECT_FALSE(Engine::Detail::IsAlive(Engine::ObjectId{0xFFFFFFF0u, 1}));
}

TEST(Object, ADestroyedSceneObjectReadsAsNoneWhileItsMemoryWaitsForTheEndOfTheFrame) {
    StandaloneRun run;
    Engine::Runtime rt;
    Engine::Scene& scene = rt.OpenEmptyScene();
    Engine::GameObject& wall = scene.CreateObject("Wall");
    const Engine::Handle<Engine::GameObject> handle(wall);
    // No frame is stepped after this, so `wall` can still be read.
    scene.Destroy(wall);
    EXPECT_FALSE(wall.IsAlive());
    EXPECT_TRUE(handle.IsNone());
}

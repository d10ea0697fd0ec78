/*
 * Exercises a first-in, first-out pool of components, held in static storage per object type.
 * Objects are parked with SetInPool and taken with GetFromPool, which calls the given maker when
 * nothing usable is parked. The count of made objects tells reuse from creation, and each shard's
 * journal shows what the pool told it.
 */
#include "framework/utils/Pool.h"

#include <gtest/gtest.h>

#include "PoolSupport.h"

using PoolSupport::Shard;
using Template::Scripts::Utils::Pool;

namespace {

class PoolTest : public PoolSupport::PoolScene {
protected:
    // The pool is static while the shards die with the fixture's scene, so it is emptied on both
    // sides of a test to keep one test's shards out of the next.
    void SetUp() override { Pool<Shard>::ForceClearAll(); }
    void TearDown() override { Pool<Shard>::ForceClearAll(); }

    // Takes from the pool, counting the objects that had to be made anew.
    Engine::Handle<Shard> Take() {
        return Pool<Shard>::GetFromPool([this]() -> Shard& {
            ++made;
            return MakeShard();
        });
    }

    int made = 0;
};

}  // namespace

TEST_F(PoolTest, HandsOutTheOldestParkedObjectFirst) {
    Shard& a = MakeShard();
    Shard& b = MakeShard();
    Pool<Shard>::SetInPool(a);
    Pool<Shard>::SetInPool(b);
    EXPECT_EQ(Take().Get(), &a);
    EXPECT_EQ(Take().Get(), &b);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(a.journal, "enter exit");
    EXPECT_EQ(b.journal, "enter exit");
}

TEST_F(PoolTest, MakesAnObjectWithoutTellingItWhenNoneIsParked) {
    const Engine::Handle<Shard> fresh = Take();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(made, 1);
    // A newly made object goes straight to the caller without having been parked, so it gets no
    // exit call.
    EXPECT_EQ(fresh->journal, "");
}

TEST_F(PoolTest, KeepsAnObjectParkedTwiceOnceButTellsItBothTimes) {
    Shard& a = MakeShard();
    Pool<Shard>::SetInPool(a);
    Pool<Shard>::SetInPool(a);
    EXPECT_EQ(a.journal, "enter enter");
    EXPECT_EQ(Take().Get(), &a);
    // The second take has to make a new shard; a second entry for the same object would hand it to
    // two users at once.
    EXPECT_NE(Take().Get(), &a);
    EXPECT_EQ(made, 1);
}

TEST_F(PoolTest, ForgetsEveryParkedObjectOnForceClearAllWithoutTellingThem) {
    Shard& a = MakeShard();
    Pool<Shard>::SetInPool(a);
    Pool<Shard>::ForceClearAll();
    EXPECT_NE(Take().Get(), &a);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a.journal, "enter");
}

TEST_F(PoolTest, DropsObjectsDestroyedWhileParked) {
    Shard& a = MakeShard();
    Shard& b = MakeShard();
    Pool<Shard>::SetInPool(a);
    Pool<Shard>::SetInPool(b);
    scene.Destroy(a.GetGameObject());
    runtime.Step(1.0f / 60);
    // The destroyed shard was parked first, yet the pool passes over it to the second one. The
    // next take finds nothing left and makes one.
    EXPECT_EQ(Take().Get(), &b);
    EXPECT_TRUE(Take());
    EXPECT_EQ(made, 1);
}

TEST_F(PoolTest, KeepsOnePoolPerObjectType) {
    Shard& a = MakeShard();
    Pool<Shard>::SetInPool(a);
    // Clearing the other type's pool must leave the parked shard in place, as the last check
    // shows.
    Pool<PoolSupport::Spark>::ForceClearAll();
    int sparksMade = 0;
    Pool<PoolSupport::Spark>::GetFromPool([&]() -> PoolSupport::Spark& {
        ++sparksMade;
        return scene.CreateObject("Spark").AddComponent<PoolSupport::Spark>();
    });
    EXPECT_EQ(sparksMade, 1);
    EXPECT_EQ(Take().Get(), &a);
}

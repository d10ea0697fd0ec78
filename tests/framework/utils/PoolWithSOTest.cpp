/*
 * Exercises a pool that keeps a separate first-in, first-out list of objects for each key, where a
 * key is a shared pointer compared by identity. Unlike a maker that returns an object, the
 * callback given to GetFromPool has to park one under the key, and the pool then looks again. If
 * there is still nothing, it logs an error and returns an empty handle. The lists are static, so
 * each test starts and ends by clearing them.
 */
#include "framework/utils/PoolWithSO.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PoolSupport.h"
#include "engine/core/Log.h"

using PoolSupport::Shard;
using Template::Scripts::Utils::PoolWithSO;

namespace {

// A key object, as a configuration asset would be; the pool is keyed by references to it.
struct ShardKind {
    // Takes no part in finding a pool; two kinds with equal names are still different keys.
    std::string name;
};
using KindRef = std::shared_ptr<const ShardKind>;

using ShardPool = PoolWithSO<KindRef, Shard>;

class PoolWithSOTest : public PoolSupport::PoolScene {
protected:
    void SetUp() override { ShardPool::ForceClearAll(); }
    void TearDown() override { ShardPool::ForceClearAll(); }

    // Takes from the pool; when nothing is parked under the key, one new shard is parked there.
    Engine::Handle<Shard> Take(const KindRef& kind) {
        // The new shard is parked and then taken out, so it has "enter exit" in its journal by the
        // time the caller sees it.
        return ShardPool::GetFromPool(kind, [&] {
            ++made;
            ShardPool::SetInPool(kind, MakeShard());
        });
    }

    // Two separate allocations with equal contents, to tell comparison by pointer from comparison
    // by value.
    KindRef glass = std::make_shared<const ShardKind>(ShardKind{"glass"});
    KindRef otherGlass = std::make_shared<const ShardKind>(ShardKind{"glass"});
    int made = 0;
};

}  // namespace

TEST_F(PoolWithSOTest, HandsOutTheOldestObjectParkedUnderTheKey) {
    Shard& a = MakeShard();
    Shard& b = MakeShard();
    ShardPool::SetInPool(glass, a);
    ShardPool::SetInPool(glass, b);
    EXPECT_EQ(Take(glass).Get(), &a);
    EXPECT_EQ(Take(glass).Get(), &b);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(a.journal, "enter exit");
}

TEST_F(PoolWithSOTest, TellsKeysApartByIdentityNotByContents) {
    Shard& a = MakeShard();
    ShardPool::SetInPool(glass, a);
    const Engine::Handle<Shard> other = Take(otherGlass);
    EXPECT_NE(other.Get(), &a);
    EXPECT_EQ(made, 1);
    // Made under its key, parked and handed out again.
    EXPECT_EQ(other->journal, "enter exit");
    // The shard parked under the first key is still there, untouched by the take under the other.
    EXPECT_EQ(Take(glass).Get(), &a);
}

TEST_F(PoolWithSOTest, FindsTheSamePoolThroughACopyOfTheKey) {
    Shard& a = MakeShard();
    Shard& b = MakeShard();
    {
        // This copy of the pointer ends with the block, but the key object lives on through the
        // fixture's own reference, and later copies point to the same object.
        const KindRef parkedUnder = glass;
        ShardPool::SetInPool(parkedUnder, a);
    }
    const KindRef copy = glass;
    ShardPool::SetInPool(copy, b);
    const KindRef anotherCopy = copy;
    EXPECT_EQ(Take(anotherCopy).Get(), &a);
    EXPECT_EQ(Take(glass).Get(), &b);
    EXPECT_EQ(made, 0);
}

TEST_F(PoolWithSOTest, AsksForMoreWhenTheKeysListIsEmpty) {
    Shard& a = MakeShard();
    ShardPool::SetInPool(glass, a);
    EXPECT_EQ(Take(glass).Get(), &a);
    // The key is already known but its list is now empty, which leads to the callback just as an
    // unknown key does.
    EXPECT_TRUE(Take(glass));
    EXPECT_EQ(made, 1);
}

TEST_F(PoolWithSOTest, KeepsAnObjectParkedTwiceOnceButTellsItBothTimes) {
    Shard& a = MakeShard();
    ShardPool::SetInPool(glass, a);
    ShardPool::SetInPool(glass, a);
    EXPECT_EQ(a.journal, "enter enter");
    EXPECT_EQ(Take(glass).Get(), &a);
    // Parking twice left one entry, so the second take gets a new shard.
    EXPECT_NE(Take(glass).Get(), &a);
}

TEST_F(PoolWithSOTest, ForgetsEveryKeyOnForceClearAll) {
    ShardPool::SetInPool(glass, MakeShard());
    ShardPool::ForceClearAll();
    EXPECT_TRUE(Take(glass));
    EXPECT_EQ(made, 1);
}

// The callback here just counts its calls and parks nothing, so the pool has to give up after one
// request instead of asking again and again.
TEST_F(PoolWithSOTest, LogsAndHandsOutNothingWhenOnMissingParksNothing) {
    Engine::LogCapture capture;
    Shard& a = MakeShard();
    ShardPool::SetInPool(otherGlass, a);
    int asked = 0;
    EXPECT_FALSE(ShardPool::GetFromPool(glass, [&] { ++asked; }));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "nothing is parked under the key"));

    // An empty list under the key: asked once more.
    EXPECT_EQ(ShardPool::GetFromPool(otherGlass, [&] { ++asked; }).Get(), &a);
    EXPECT_FALSE(ShardPool::GetFromPool(otherGlass, [&] { ++asked; }));
    EXPECT_EQ(asked, 2);
}

TEST_F(PoolWithSOTest, DropsObjectsDestroyedWhileParked) {
    Shard& a = MakeShard();
    ShardPool::SetInPool(glass, a);
    scene.Destroy(a.GetGameObject());
    runtime.Step(1.0f / 60);
    // The list still had an entry, but its object is gone, so a new shard is asked for.
    EXPECT_TRUE(Take(glass));
    EXPECT_EQ(made, 1);
}

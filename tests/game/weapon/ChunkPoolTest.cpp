#include "game/weapon/ChunkPool.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

using Project::Scripts::Weapon::ChunkPool;

constexpr float kFrame = 1.0f / 60.0f;

// A wall of coloured bricks in a scene of its own.
class ChunkPoolTest : public ::testing::Test {
protected:
    Engine::GameObject& Brick(glm::vec3 position, glm::vec4 color) {
        Engine::GameObject& brick = scene.CreateObject("Brick");
        brick.GetTransform().SetPosition(position);
        brick.GetTransform().SetLocalScale({1.5f, 0.75f, 1.0f});
        brick.AddComponent<Engine::MeshRenderer>().GetMaterial().color = color;
        return brick;
    }
    // The chunks flying now, as the renderer finds them.
    [[nodiscard]] std::vector<const Engine::MeshRenderer*> GetFlying() const {
        // The bricks are not children of the pool's object, so what is found here belongs to the
        // pool. The tests count on spent chunks dropping out of this list.
        std::vector<const Engine::MeshRenderer*> flying;
        for (const Engine::MeshRenderer* r :
             pool.GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
            flying.push_back(r);
        }
        return flying;
    }

    // The order of these three matters: members are initialised as declared, the scene comes from
    // the runtime and the pool from the scene.
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.OpenEmptyScene();
    ChunkPool& pool = ChunkPool::For(scene);
};

}  // namespace

TEST_F(ChunkPoolTest, APieceBreaksIntoChunksOfItsColourThatFallToTheGroundAndFadeOut) {
    const glm::vec4 red{0.8f, 0.2f, 0.1f, 1.0f};
    Engine::GameObject& brick = Brick({0.0f, 2.0f, 4.0f}, red);
    pool.Break(brick, {0.0f, 2.0f, 3.0f});
    ASSERT_EQ(pool.GetActiveCount(), ChunkPool::kChunksPerPiece);
    EXPECT_TRUE(brick.IsActiveSelf()) << "the piece's own object is the game's, not the pool's";

    float lowest = 100.0f;
    bool faded = false;
    // Stops two frames short of the lifetime, while the chunks must still be there. The four
    // frames run after the loop then carry the time safely past its end, whatever rounding t has
    // gathered.
    for (float t = 0.0f; t < ChunkPool::kLifetime - 2 * kFrame; t += kFrame) {
        runtime.Step(kFrame);
        for (const Engine::MeshRenderer* chunk : GetFlying()) {
            // Only red, green and blue are compared, because alpha changes as the chunk fades.
            EXPECT_EQ(glm::vec3(chunk->sharedMaterial->color), glm::vec3(red));
            faded = faded || chunk->sharedMaterial->color.a < 0.5f;
            const glm::vec3 p = chunk->GetTransform().GetPosition();
            lowest = std::min(lowest, p.y);
            // The brick stands at z 4 and the blast at z 3, so a chunk at or below 3 would have
            // flown towards the blast.
            EXPECT_GT(p.z, 3.0f) << "away from the blast";
        }
    }
    EXPECT_GE(lowest, ChunkPool::kGroundHeight) << "they lie on the ground, never under it";
    EXPECT_LT(lowest, 0.5f) << "they come down";
    EXPECT_TRUE(faded);
    runtime.RunFrames(4, kFrame);
    EXPECT_EQ(pool.GetActiveCount(), 0);
    EXPECT_TRUE(GetFlying().empty());
}

TEST_F(ChunkPoolTest, NeverHoldsMoreThanItsCapAndReusesItsChunks) {
    std::vector<Engine::GameObject*> bricks;
    for (int i = 0; i < 100; ++i) {
        // The integer division is what makes whole rows: brick 37 goes to x 7, y 4.
        bricks.push_back(
            &Brick({static_cast<float>(i % 10), 1.0f + i / 10, 4.0f}, glm::vec4(1.0f)));
    }
    // Break leaves the bricks in place, so the same hundred can be broken in each round. The made
    // count must still equal the cap after the third round, which shows that later chunks are old
    // ones used again.
    for (int round = 0; round < 3; ++round) {
        for (Engine::GameObject* brick : bricks) {
            pool.Break(*brick, {4.5f, 5.0f, 3.0f});
        }
        runtime.RunFrames(30, kFrame);
        EXPECT_EQ(pool.GetActiveCount(), ChunkPool::kMaxChunks);
        EXPECT_EQ(pool.GetMadeCount(), ChunkPool::kMaxChunks);
    }
}

TEST_F(ChunkPoolTest, AStandInStaysWhereThePieceStoodUntilItBursts) {
    Engine::GameObject& brick = Brick({1.0f, 1.0f, 4.0f}, glm::vec4(0.5f));
    const int standIn = pool.Hold(brick);
    ASSERT_GE(standIn, 0);
    brick.SetActive(false);
    runtime.RunFrames(20, kFrame);
    const auto shown = GetFlying();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->GetTransform().GetPosition(), glm::vec3(1.0f, 1.0f, 4.0f));
    EXPECT_EQ(shown.front()->GetTransform().GetLocalScale(), glm::vec3(1.5f, 0.75f, 1.0f));

    pool.Burst(standIn, {1.0f, 1.0f, 3.0f});
    EXPECT_EQ(pool.GetActiveCount(), ChunkPool::kChunksPerPiece);
    pool.Burst(standIn, {1.0f, 1.0f, 3.0f});
    EXPECT_EQ(pool.GetActiveCount(), ChunkPool::kChunksPerPiece) << "a stand-in bursts once";
    EXPECT_EQ(pool.Hold(scene.CreateObject("Bare")), -1) << "nothing to show, nothing held";
}

TEST_F(ChunkPoolTest, ScatteringDrawsNothingFromTheGamesRandomNumbers) {
    Engine::Random::InitState(99);
    const float expected = Engine::Random::Value();
    Engine::Random::InitState(99);
    // The seed is set again so that the next draw should repeat the expected value. One number
    // taken by the breaking, or by the second of flight after it, would shift the sequence and
    // change that draw.
    for (int i = 0; i < 10; ++i) {
        pool.Break(Brick({static_cast<float>(i), 1.0f, 4.0f}, glm::vec4(1.0f)), {0, 1, 3});
    }
    runtime.RunFrames(60, kFrame);
    EXPECT_EQ(Engine::Random::Value(), expected);
}

// The projectile in flight: what sets its blast off, what the blast reaches, and that nothing is
// left of it afterwards.

#include "game/weapon/Weapon.h"

#include <gtest/gtest.h>

#include "engine/platform/HapticType.h"
#include "game/general/WallScene.h"

namespace {

using Project::Scripts::Weapon::Weapon;
using WallTest::ReparableObject;
using WallTest::WallScene;
using Strings = std::vector<std::string>;

// Throws at a built wall and reads each piece's remaining health, in the order of the pieces, once
// the projectile is gone. A piece starts with 50 unless a test changes it, so expected values are
// 50 less the weapon's damage for every hit.
class Blast : public WallScene {
protected:
    // Steps until the projectile has blasted, for at most one second of flight.
    void FlyUntilTheBlast() {
        for (int i = 0; i < 60 && !GetProjectiles(false).empty(); ++i) {
            Step();
        }
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so its
        // own checks may then fail as well.
        ASSERT_TRUE(GetProjectiles(false).empty()) << "the projectile never struck a piece";
    }
    [[nodiscard]] std::vector<float> GetHealth() const {
        std::vector<float> health;
        for (const ReparableObject* piece : pieces) {
            health.push_back(piece->curH);
        }
        return health;
    }
};

TEST_F(Blast, TheFirstContactWithAPieceDamagesEveryPieceInTheSphereAndEndsTheProjectile) {
    weapons = {WallTest::MakeWeapon("Ball", 20, 1.2f, WallTest::ProjectileTemplate("Projectile"),
                                    WallTest::EffectTemplate("Boom"))};
    piecePositions = {{-1, 0.5f, 10}, {0, 0.5f, 10}, {1, 0.5f, 10}, {4, 0.5f, 10}};
    Build();
    Launch("Ball", GetScreenPoint({0, 0.5f, 9.5f}));
    FlyUntilTheBlast();
    // The three near pieces go from 50 to 30, while the one at x 4 lies beyond the radius of 1.2.
    EXPECT_EQ(GetHealth(), (std::vector<float>{30, 30, 30, 50})) << "the far piece is out of reach";
    EXPECT_EQ(GetProjectiles().size(), 0u) << "removed, not left in the scene";
    EXPECT_EQ(GetCopyCount("Boom"), 1);
    // One haptic for the whole blast, though three pieces were hit.
    EXPECT_EQ(rt.GetServices().Get<Engine::Haptics>().GetPlayedTypes(),
              std::vector<Engine::HapticType>{Engine::HapticType::HeavyImpact});
    RunFor(5.1);
    EXPECT_EQ(GetCopyCount("Boom"), 0) << "the blast effect is removed after 5 seconds";
}

TEST_F(Blast, FivePiecesInTheSphereTakeTheSameDamageWhateverTheirDistance) {
    weapons = {WallTest::MakeWeapon("Ball", 45, 2.6f)};
    piecePositions = {{-2, 0.5f, 10}, {-1, 0.5f, 10}, {0, 0.5f, 10},
                      {1, 0.5f, 10},  {2, 0.5f, 10},  {0, 4.5f, 10}};
    Build();
    Launch("Ball", GetScreenPoint({0, 0.5f, 9.5f}));
    FlyUntilTheBlast();
    // 50 - 45 = 5 for the centre piece and for those two units to its side alike, so damage does
    // not fall off with distance. The sixth piece stands four units higher, outside the radius of
    // 2.6.
    EXPECT_EQ(GetHealth(), (std::vector<float>{5, 5, 5, 5, 5, 50}));
    // The single report is the wall announcing its six pieces. No piece broke, so no other signal
    // may follow.
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 6"}));
}

TEST_F(Blast, ABlastWithoutEffectStillDamagesAndPlaysNoHaptic) {
    Build();
    Launch("Rocket", GetScreenPoint({0, 0.5f, 9.5f}));
    FlyUntilTheBlast();
    // Health of exactly 0 already counts as broken.
    EXPECT_EQ(GetHealth(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(signals->GetCount("Destroy"), 3);
    EXPECT_TRUE(rt.GetServices().Get<Engine::Haptics>().GetPlayed().empty());
}

TEST_F(Blast, AContactWithAnythingButAPieceLetsTheProjectileFlyOn) {
    Build();
    // A post in the way that pushes nothing, and the projectile's path runs through it.
    Engine::GameObject& post = scene->CreateObject("Post");
    post.GetTransform().SetPosition({0, 0.5f, 5});
    // As a trigger the post reports the contact without deflecting the projectile, so only the
    // reaction to the contact is under test.
    post.AddComponent<Engine::BoxCollider>(glm::vec3(1.0f)).SetTrigger(true);
    Launch("Ball", GetScreenPoint({0, 0.5f, 9.5f}));
    Weapon& weapon = *GetProjectiles().front();
    float zAtPost = 0;
    // The post is one unit deep and ends at z 5.5, so at 5.6 the projectile's centre has left it
    // behind. The limit on steps ends the loop should it never get there.
    for (int i = 0; i < 60 && weapon.GetTransform().GetPosition().z < 5.6f; ++i) {
        Step();
        zAtPost = weapon.GetTransform().GetPosition().z;
    }
    EXPECT_GT(zAtPost, 5.0f);
    EXPECT_TRUE(weapon.GetGameObject().IsActiveSelf()) << "it passed the post";
    EXPECT_EQ(post.GetComponent<ReparableObject>(), nullptr);
    EXPECT_EQ(GetHealth(), (std::vector<float>{50, 50, 50}));
    FlyUntilTheBlast();
    EXPECT_EQ(GetHealth(), (std::vector<float>{30, 30, 30}));
}

TEST_F(Blast, ACollidersObjectWithoutAPieceReceivesOneAndBreaksLikeOneUnderAWall) {
    weapons = {WallTest::MakeWeapon("Ball", 60, 2.0f)};
    piecePositions = {{-1, 0.5f, 10}, {0, 0.5f, 10}, {5, 0.5f, 10}};
    Build();
    Engine::GameObject& stray = scene->CreateObject("Stray", &wallObject->GetTransform());
    stray.GetTransform().SetPosition({1, 0.5f, 10});
    stray.AddComponent<Engine::BoxCollider>(glm::vec3(1.0f));
    // This box hangs above the line of flight but within the radius of 2.0, so the blast reaches
    // it without its being the thing that was struck.
    Engine::GameObject& loose = scene->CreateObject("Loose");
    loose.GetTransform().SetPosition({0, 1.8f, 9.2f});
    loose.AddComponent<Engine::BoxCollider>(glm::vec3(0.5f));
    Launch("Ball", GetScreenPoint({-0.5f, 0.5f, 9.5f}));
    FlyUntilTheBlast();
    auto* strayPiece = stray.GetComponent<ReparableObject>();
    ASSERT_NE(strayPiece, nullptr);
    EXPECT_EQ(strayPiece->GetReparable().Get(), wall);
    EXPECT_FALSE(stray.IsActiveSelf()) << "under the wall it breaks like any piece";
    auto* loosePiece = loose.GetComponent<ReparableObject>();
    ASSERT_NE(loosePiece, nullptr);
    // The piece it was given starts with the usual 50, and 50 - 60 leaves -10. Health is not
    // stopped at zero.
    EXPECT_FLOAT_EQ(loosePiece->curH, -10.0f);
    EXPECT_TRUE(loose.IsActiveSelf()) << "below no wall it only loses health";
    // Two pieces of the wall and the stray one; the piece at x 5 is out of reach and the loose one
    // reports to no wall.
    EXPECT_EQ(signals->GetCount("Destroy"), 3);
}

TEST_F(Blast, APieceWithTwoCollidersInTheSphereTakesTheDamageTwiceButBreaksOnce) {
    struct Case {
        float damage;
        float health;
    };
    // With 30 the piece breaks on the second hit: 50 - 30 - 30 = -10. With 60 it breaks on the
    // first and the second still lowers its health to -70, which must not count as another break.
    for (const Case& c : {Case{30, -10}, Case{60, -70}}) {
        SCOPED_TRACE(c.damage);
        weapons = {WallTest::MakeWeapon("Ball", c.damage, 1.5f)};
        // The far piece keeps the wall from being fully broken, so the level must not end here.
        piecePositions = {{0, 0.5f, 10}, {6, 0.5f, 10}};
        Build();
        pieces[0]->GetGameObject().AddComponent<Engine::BoxCollider>(glm::vec3(1.0f),
                                                                     glm::vec3(0, 1, 0));
        Launch("Ball", GetScreenPoint({0, 0.5f, 9.5f}));
        FlyUntilTheBlast();
        EXPECT_FLOAT_EQ(pieces[0]->curH, c.health);
        EXPECT_EQ(signals->GetCount("Destroy"), 1);
        EXPECT_EQ(wall->GetDestroyedObjects().size(), 1u);
        // The sum is taken because the test does not care which of the two gets the piece, only
        // that it is not handed to both.
        EXPECT_EQ(GetWaitingCount(0) + GetWaitingCount(1), 1u) << "handed to the bots once";
        EXPECT_EQ(signals->GetCount("OnFinishLevel win final"), 0) << "the other piece stands";
    }
}

TEST_F(Blast, ALongLevelOfThrowsHoldsNoMoreObjectsThanItsFirstThrow) {
    // Pieces too strong to break, struck again and again, and a throw into the sky between them.
    totalHl = 1e9f;
    Build();
    // Taken after the build and before any throw, so every projectile must be gone again for the
    // count to match.
    const std::size_t before = scene->GetObjectCount();
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        Launch("Ball", GetScreenPoint({0, 0.5f, 9.5f}));
        FlyUntilTheBlast();
        Step();
        ASSERT_EQ(scene->GetObjectCount(), before);
    }
    // This throw meets no piece, so no blast removes the projectile and only the limit on its
    // reach can. It must outlast the first 10 seconds and be gone after 40.
    Launch("Ball", {540, 1900});
    ASSERT_EQ(GetProjectiles().size(), 1u);
    RunFor(10);
    EXPECT_EQ(GetProjectiles().size(), 1u) << "still in flight, within reach";
    RunFor(30);
    EXPECT_EQ(GetProjectiles().size(), 0u) << "gone once it is out of reach";
    EXPECT_EQ(scene->GetObjectCount(), before);
    EXPECT_TRUE(log.GetLines().empty());
}

}  // namespace

// The wall and its pieces in a level scene: damage, breaks, what the wall reports, the hand-over
// to the bots' bookkeeping and the rebuilding with its effect.

#include "game/general/Reparable.h"

#include <gtest/gtest.h>

#include "WallScene.h"

namespace {

using WallTest::ReparableObject;
using WallTest::WallScene;
using Strings = std::vector<std::string>;

// Cases change the fixture's public options first, because Build() reads them while it makes the
// scene and returns only after one stepped frame. They then damage pieces, or rebuild them through
// the wall or the bots, and read the result from the wall's lists, the level's counters, the
// pieces waiting at each repair point and the observer's texts. Those texts are compared as whole
// ordered lists, so an extra or misplaced signal fails too. With the default three pieces the list
// already begins with "Add 3" when Build() returns.
class Wall : public WallScene {};

TEST_F(Wall, AnnouncesItsActivePiecesAndRegistersItsPointsAtTheSecondStartPass) {
    piecePositions = {{-1, 0.5f, 10}, {0, 0.5f, 10}, {1, 0.5f, 10}, {2, 0.5f, 10}};
    inactiveAtStart = {1};
    Build();
    // Four positions less the inactive index 1 leave 3; the signal, the level's total and the
    // wall's own list must agree on it.
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3"}))
        << "a piece inactive at start is not counted";
    EXPECT_EQ(level->GetTotal(), 3.0f);
    EXPECT_EQ(wall->GetReparableObjects().size(), 3u);
    ASSERT_NE(bots->FindPoint(points[0]), nullptr);
    ASSERT_NE(bots->FindPoint(points[1]), nullptr);
    // Both vectors have length 1, so their dot product is 1 only when the point faces straight at
    // the wall's position.
    const glm::vec3 toWall = glm::normalize(wallPosition - pointPositions[0]);
    EXPECT_NEAR(glm::dot(points[0]->GetTransform().GetForward(), toWall), 1.0f, 1e-5f)
        << "each repair point turns toward the wall";
}

TEST_F(Wall, HitsAddUpUntilTheHealthIsUsedUp) {
    Build();
    ReparableObject& piece = *pieces[0];
    piece.AddDamage(30);
    EXPECT_FLOAT_EQ(piece.curH, 20.0f);
    EXPECT_TRUE(piece.GetGameObject().IsActiveSelf()) << "health 20 left";
    // 20 - 30 takes the health to -10, so a break must not depend on landing on zero exactly.
    piece.AddDamage(30);
    EXPECT_FALSE(piece.GetGameObject().IsActiveSelf());
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3", "Destroy"}));
}

TEST_F(Wall, DamageEqualToTheHealthBreaksThePiece) {
    Build();
    // The boundary case: 50 - 50 leaves exactly 0, which already counts as broken.
    pieces[1]->AddDamage(50);
    EXPECT_FALSE(pieces[1]->GetGameObject().IsActiveSelf());
    ASSERT_EQ(wall->GetDestroyedObjects().size(), 1u);
    EXPECT_EQ(wall->GetDestroyedObjects()[0].Get(), pieces[1]);
    EXPECT_EQ(level->GetDestroyed(), 1.0f);
}

TEST_F(Wall, ABrokenPieceLeavesParticlesThatGoAfterFiveSeconds) {
    Build();
    const glm::vec3 at = pieces[2]->GetTransform().GetPosition();
    pieces[2]->AddDamage(100);
    ASSERT_EQ(GetCopyCount("Break"), 1);
    Engine::GameObject* particles = scene->FindByName("Break");
    EXPECT_EQ(particles->GetTransform().GetPosition(), at);
    // Time passes in whole frames of 1/60 s, so the checks stand at about 4.9 and 5.1 s, a few
    // frames clear of the limit on either side.
    RunFor(4.9);
    EXPECT_EQ(GetCopyCount("Break"), 1);
    RunFor(0.2);
    EXPECT_EQ(GetCopyCount("Break"), 0);
}

TEST_F(Wall, ABrokenPieceWaitsAtItsNearestRepairPointAndTheEarlierOfTwoEqualOnes) {
    piecePositions = {{-2, 0.5f, 10}, {0, 0.5f, 10}, {2, 0.5f, 10}};
    Build();
    // Squared distances from x = 2 are 0 + 0.25 + 4 = 4.25 to the second point and 16 + 0.25 + 4 =
    // 20.25 to the first. From x = 0 both are 4 + 0.25 + 4 = 8.25, which makes the tie below.
    pieces[2]->AddDamage(50);
    EXPECT_EQ(GetWaitingCount(0), 0u);
    EXPECT_EQ(GetWaitingCount(1), 1u) << "the point at x = 2 is nearer";
    pieces[1]->AddDamage(50);
    EXPECT_EQ(GetWaitingCount(0), 1u)
        << "x = 0 is as far from both points: the first of the list wins";
    EXPECT_EQ(wall->GetClosest({0, 0, 0}).Get(), points[0]);
}

TEST_F(Wall, BreakingTheLastPieceEndsTheLevelBeforeThePieceIsHandedOn) {
    Build();
    std::vector<std::size_t> waitingAtFinish;
    // Set after Build(), which creates the observer. It runs inside the delivery of the signal, so
    // it sees the counts as they are in the middle of the last AddDamage call.
    signals->onFinish = [&](const WallTest::OnFinishLevel&) {
        waitingAtFinish.push_back(GetWaitingCount(0) + GetWaitingCount(1));
    };
    for (ReparableObject* piece : pieces) {
        piece->AddDamage(50);
    }
    EXPECT_EQ(signals->GetTexts(),
              (Strings{"Add 3", "Destroy", "Destroy", "Destroy", "OnFinishLevel win final"}));
    // A single entry also shows that the level finished once.
    EXPECT_EQ(waitingAtFinish, (std::vector<std::size_t>{2}))
        << "the last piece is not yet handed on";
    EXPECT_EQ(GetWaitingCount(0) + GetWaitingCount(1), 3u) << "but it is handed on all the same";
}

TEST_F(Wall, ARebuiltPieceStandsAtFullHealthAndIsCountedBack) {
    Build();
    ReparableObject& piece = *pieces[0];
    piece.AddDamage(30);
    // The second hit leaves -10, so the rebuild has to set the health to 50 and not add to what is
    // left.
    piece.AddDamage(30);
    wall->StartRepair(&piece);
    wall->Repair(&piece);
    EXPECT_TRUE(piece.GetGameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(piece.curH, 50.0f);
    EXPECT_TRUE(wall->GetDestroyedObjects().empty());
    EXPECT_EQ(level->GetDestroyed(), 0.0f);
    piece.AddDamage(30);
    EXPECT_TRUE(piece.GetGameObject().IsActiveSelf()) << "the damage taken before counts no more";
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3", "Destroy", "Rebuild"}));
}

TEST_F(Wall, TheBotsRebuildThroughTheCallbacksHandedToThem) {
    Build();
    pieces[0]->AddDamage(50);
    auto data = bots->GetReparablePoint();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ReparableObject.Get(), pieces[0]);
    // This case never calls the wall itself: the playing effect here and the "Rebuild" text below
    // can only come through the bots.
    bots->StartRepair(data);
    Engine::ParticleEffect* effect = pieces[0]->ParticleSystem().Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->GetTransform().GetPosition(), pieces[0]->GetTransform().GetPosition());
    // The call inside the expectation is also the step that rebuilds the piece; the checks after
    // it depend on it.
    EXPECT_FALSE(bots->Repair(data)) << "no more pieces wait at that point";
    EXPECT_TRUE(pieces[0]->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3", "Destroy", "Rebuild"}));
}

TEST_F(Wall, RepairActsOnlyForAPieceThatIsDown) {
    Build();
    pieces[0]->AddDamage(50);
    // Another piece is down at this moment, so the wall has to look for the given piece and not
    // just ask whether anything is broken.
    wall->Repair(pieces[1]);
    wall->Repair(nullptr);
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3", "Destroy"}));
    EXPECT_EQ(level->GetDestroyed(), 1.0f) << "a standing piece is not counted back";
    wall->Repair(pieces[0]);
    // A second count-back would take the level's destroyed total from 0 to -1.
    wall->Repair(pieces[0]);
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3", "Destroy", "Rebuild"})) << "and only once";
    EXPECT_EQ(level->GetDestroyed(), 0.0f);
}

TEST_F(Wall, StartRepairDoesNothingWhileNoPieceIsDown) {
    Build();
    wall->StartRepair(pieces[0]);
    EXPECT_EQ(GetCopyCount("Building"), 0);
    EXPECT_TRUE(pieces[0]->ParticleSystem().IsNone());
}

TEST_F(Wall, WithoutABuildingEffectRebuildingStillWorks) {
    // Must come before Build(), which hands the effect to the configs only when this is true.
    withBuildingEffect = false;
    Build();
    pieces[0]->AddDamage(50);
    wall->StartRepair(pieces[0]);
    // Eleven seconds go past the ten-second stop that follows a StartRepair, so that moment is
    // also reached without an effect.
    RunFor(11);
    wall->Repair(pieces[0]);
    EXPECT_TRUE(pieces[0]->GetGameObject().IsActiveSelf());
    EXPECT_EQ(signals->GetCount("Rebuild"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    // A rebuild the bots never started has no effect to stop either.
    pieces[1]->AddDamage(50);
    wall->Repair(pieces[1]);
    EXPECT_TRUE(pieces[1]->GetGameObject().IsActiveSelf());
}

TEST_F(Wall, ThePiecesBuildingEffectIsMadeOnceAndReused) {
    Build();
    ReparableObject& piece = *pieces[0];
    piece.AddDamage(50);
    wall->StartRepair(&piece);
    Engine::ParticleEffect* first = piece.ParticleSystem().Get();
    wall->Repair(&piece);
    piece.AddDamage(50);
    wall->StartRepair(&piece);
    EXPECT_EQ(piece.ParticleSystem().Get(), first);
    EXPECT_TRUE(first->IsPlaying());
    // Only root objects are counted by name, so a second copy standing at the root would give 2.
    EXPECT_EQ(GetCopyCount("Building"), 1);
}

TEST_F(Wall, TheTenSecondStopComesEvenAfterAQuickRebuildAndStopsALaterBuild) {
    Build();
    ReparableObject& piece = *pieces[0];
    piece.AddDamage(50);
    wall->StartRepair(&piece);  // t0: a stop is due at t0 + 10
    Engine::ParticleEffect& effect = *piece.ParticleSystem().Get();
    RunFor(2);
    wall->Repair(&piece);
    EXPECT_FALSE(effect.IsPlaying()) << "the rebuild stops it";
    RunFor(3);
    piece.AddDamage(50);
    wall->StartRepair(&piece);  // t0 + 5: a second stop is due at t0 + 15
    EXPECT_TRUE(effect.IsPlaying());
    // 5 + 4.9 is t0 + 9.9, just before the first stop; the next 0.2 s crosses t0 + 10.
    RunFor(4.9);
    EXPECT_TRUE(effect.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(effect.IsPlaying()) << "the first stop also ends the second build's effect";
    // The piece is still down, so this starts the effect again at about t0 + 10.1. Running 5.5 s
    // ends near t0 + 15.6, past the second stop but well before one that this call could bring at
    // t0 + 20.1.
    wall->StartRepair(&piece);  // played again by hand
    RunFor(5.5);
    EXPECT_FALSE(effect.IsPlaying()) << "the second stop came at t0 + 15";
}

TEST_F(Wall, APieceBelowNoWallOnlyLosesHealth) {
    Build();
    Engine::GameObject& loose = scene->CreateObject("Loose");
    auto& piece = loose.AddComponent<ReparableObject>();
    EXPECT_TRUE(piece.GetReparable().IsNone());
    // The fixture's totalHl is not applied to this piece, so -30 also shows the component's own
    // default of 50. No frame is run first: the health must be ready as soon as the component is
    // added.
    piece.AddDamage(80);
    EXPECT_FLOAT_EQ(piece.curH, -30.0f);
    EXPECT_TRUE(loose.IsActiveSelf());
    EXPECT_EQ(signals->GetTexts(), (Strings{"Add 3"}));
}

}  // namespace

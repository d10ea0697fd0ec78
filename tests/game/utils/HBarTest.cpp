// The wall bar: the width it moves to as pieces break and are rebuilt, how it gets there, and that
// it always faces the camera.

#include "game/utils/HBar.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/general/WallScene.h"

namespace {

using WallTest::kDt;
using WallTest::WallScene;

class Bar : public WallScene {
protected:
    // Call this before Build(), which makes the wall from these positions. With ten pieces, each
    // stands for 0.3 of the bar's full width of 3.0.
    void UseTenPieces() {
        piecePositions.clear();
        for (int i = 0; i < 10; ++i) {
            piecePositions.push_back({-4.5f + static_cast<float>(i), 0.5f, 10});
        }
    }
};

TEST_F(Bar, MovesFromTheSecondBrokenPieceAndNotBackBelowTwo) {
    UseTenPieces();
    Build();
    struct Step {
        const char* what;
        bool rebuild;
        std::size_t piece;
        float target;
    };
    // The steps act on one wall in turn, so their order counts. Two pieces down give 3.0 * 8 / 10
    // = 2.4 and three give 2.1, but a single one leaves the target as it was: 3.0 on the way down,
    // 2.4 on the way back.
    const Step steps[] = {
        {"first break", false, 0, 3.0f},
        {"second break", false, 1, 2.4f},
        {"third break", false, 2, 2.1f},
        {"a rebuild, two down", true, 2, 2.4f},
        {"a second rebuild, one down", true, 1, 2.4f},
    };
    for (const Step& s : steps) {
        if (s.rebuild) {
            wall->Repair(pieces[s.piece]);
        } else {
            pieces[s.piece]->AddDamage(50);
        }
        EXPECT_NEAR(bar->GetTargetWidth(), s.target, 1e-5f) << s.what;
    }
}

TEST_F(Bar, CoversTwiceTheFramesDurationOfTheRemainingWayEachFrame) {
    UseTenPieces();
    Build();
    EXPECT_FLOAT_EQ(bar->GetShownWidth(), 3.0f) << "the width set in the scene";
    pieces[0]->AddDamage(50);
    pieces[1]->AddDamage(50);
    float expected = 3.0f;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        expected += (2.4f - expected) * 2.0f * kDt;
        EXPECT_NEAR(bar->GetShownWidth(), expected, 1e-5f);
        EXPECT_FLOAT_EQ(barSprite->size.x, bar->GetShownWidth());
        EXPECT_FLOAT_EQ(barSprite->size.y, 0.3f) << "the height stays";
    }
    // The gap shrinks by a factor of about e^-2 each second, so after five seconds the 0.6 has
    // come down to roughly 0.00003, well inside the tolerance.
    RunFor(5);
    EXPECT_NEAR(barSprite->size.x, 2.4f, 1e-3f);
}

TEST_F(Bar, FacesTheCameraWhereverItMoves) {
    Build();
    for (glm::vec3 at : {glm::vec3(0, 1, 0), glm::vec3(-6, 4, 2), glm::vec3(5, 2, 20)}) {
        camera->GetTransform().SetPosition(at);
        Step();
        const Engine::Transform& t = barSprite->GetTransform();
        // The dot product of two unit vectors is 1 only when they point the same way, so the
        // sprite's forward axis must run towards the camera.
        EXPECT_NEAR(glm::dot(t.GetForward(), glm::normalize(at - t.GetPosition())), 1.0f, 1e-5f);
    }
}

TEST_F(Bar, WithNoPiecesAnnouncedItKeepsItsWidth) {
    piecePositions.clear();
    Build();
    WallTest::WallDataR destroyed;
    destroyed.Destroy = true;
    // Three breaks go past the two that start the bar moving, where a share of zero pieces could
    // come out as NaN or infinity.
    for (int i = 0; i < 3; ++i) {
        bar->AddWallPieces(destroyed);
    }
    Step();
    EXPECT_TRUE(std::isfinite(barSprite->size.x));
    EXPECT_FLOAT_EQ(barSprite->size.x, 3.0f);
}

TEST_F(Bar, AReportWithNoFlagChangesNothing) {
    UseTenPieces();
    Build();
    WallTest::WallDataR nothing;
    // Were these 40 counted, two breaks would give 3.0 * 48 / 50 = 2.88 instead of 2.4.
    nothing.pieces = 40;
    bar->AddWallPieces(nothing);
    pieces[0]->AddDamage(50);
    pieces[1]->AddDamage(50);
    EXPECT_NEAR(bar->GetTargetWidth(), 2.4f, 1e-5f) << "still out of 10 pieces";
}

}  // namespace

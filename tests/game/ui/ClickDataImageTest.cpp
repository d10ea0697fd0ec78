/*
 * Checks the image that shows a picked-up weapon under the pointer. One signal type does
 * everything: Set shows a picture and starts following, Clear hides it and stops, and the tutorial
 * fields swap the pointer for a target object. The tests fire such signals into a built scene,
 * move the pointer and compare the image's centre, size and visibility.
 */
#include "game/ui/ClickDataImage.h"

#include <gtest/gtest.h>

#include <memory>

#include "WeaponGridScene.h"

namespace {

using Project::Scripts::UI::OnSetClickImageData;
using WeaponGrid::WeaponGridScene;

class ClickDataImageTest : public WeaponGridScene {
protected:
    void SetUp() override { Build(); }

    // Shown and Hidden are not opposites: when only one of the picture and the glow is visible,
    // both are false, so a half-switched image fails either check.
    [[nodiscard]] bool Shown() const { return dragPicture->enabled && dragGlow->enabled; }
    [[nodiscard]] bool Hidden() const { return !dragPicture->enabled && !dragGlow->enabled; }
    [[nodiscard]] glm::vec2 Where() const { return CenterOf(*dragImage); }

    // Builds the signal with just the flag and the picture; the other fields keep their defaults.
    // A null sprite is allowed and is tried below.
    static OnSetClickImageData Set(std::shared_ptr<const Engine::Picture> sprite) {
        OnSetClickImageData s;
        s.Set = true;
        s.Sprite = std::move(sprite);
        return s;
    }
    static OnSetClickImageData Clear() {
        OnSetClickImageData s;
        s.Clear = true;
        return s;
    }

    // Width and height differ, so an image sized with the two swapped would be noticed.
    std::shared_ptr<const Engine::Picture> sprite = std::make_shared<const Engine::Picture>(64, 48);
};

}  // namespace

TEST_F(ClickDataImageTest, APickUpShowsThePictureAtItsSizeUnderThePointerEveryFrame) {
    MoveTo({300.0f, 400.0f});
    sender->Fire(Set(sprite));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dragPicture->picture, sprite);
    EXPECT_EQ(dragPictureRect->GetRect().GetSize(), glm::vec2(64.0f, 48.0f));
    // No frame runs between the signal and this check, so the image has to be placed by the signal
    // itself and not by the next update.
    EXPECT_EQ(Where(), glm::vec2(300.0f, 400.0f)) << "placed at once";
    for (glm::vec2 at : {glm::vec2(310.0f, 420.0f), glm::vec2(700.0f, 1500.0f)}) {
        MoveTo(at);
        EXPECT_EQ(Where(), at);
    }
}

TEST_F(ClickDataImageTest, ALetGoHidesThePictureWhereItIsAndStopsFollowing) {
    sender->Fire(Set(sprite));
    MoveTo({500.0f, 500.0f});
    sender->Fire(Clear());
    EXPECT_TRUE(Hidden());
    MoveTo({900.0f, 100.0f});
    // The image is hidden but its position can still be read, and an update left running would
    // have carried it to the new pointer position.
    EXPECT_EQ(Where(), glm::vec2(500.0f, 500.0f));
}

TEST_F(ClickDataImageTest, SetWinsOverClearAndASignalWithNeitherChangesNothing) {
    OnSetClickImageData both = Set(sprite);
    both.Clear = true;
    // With both flags set the image must stay visible. The empty signal is then tried once on a
    // shown image and once on a hidden one, so a change in either direction would be seen.
    sender->Fire(both);
    EXPECT_TRUE(Shown());
    sender->Fire(OnSetClickImageData{});
    EXPECT_TRUE(Shown());
    sender->Fire(Clear());
    sender->Fire(OnSetClickImageData{});
    EXPECT_TRUE(Hidden());
}

TEST_F(ClickDataImageTest, TwoPickUpsWithoutALetGoLeaveOneFollowerThatALetGoStops) {
    const auto second = std::make_shared<const Engine::Picture>(20, 30);
    sender->Fire(Set(sprite));
    MoveTo({200.0f, 200.0f});
    // The second Set arrives with no Clear between, so it must take over from the first one's
    // following and not add to it. One Clear then has to stop everything.
    sender->Fire(Set(second));
    EXPECT_EQ(dragPicture->picture, second);
    EXPECT_EQ(dragPictureRect->GetRect().GetSize(), glm::vec2(20.0f, 30.0f));
    MoveTo({250.0f, 260.0f});
    EXPECT_EQ(Where(), glm::vec2(250.0f, 260.0f));
    sender->Fire(Clear());
    MoveTo({800.0f, 800.0f});
    EXPECT_EQ(Where(), glm::vec2(250.0f, 260.0f)) << "no follower is left running";
}

TEST_F(ClickDataImageTest, APickUpWithoutAPictureKeepsTheImagesSize) {
    sender->Fire(Set(sprite));
    // With no picture there is no size to take, so the 64 by 48 of the picture before stays, while
    // the image itself is still shown.
    sender->Fire(Set(nullptr));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dragPicture->picture, nullptr);
    EXPECT_EQ(dragPictureRect->GetRect().GetSize(), glm::vec2(64.0f, 48.0f));
}

TEST_F(ClickDataImageTest, ATutorialImageFollowsItsTargetOrThePointerWhenItHasNone) {
    OnSetClickImageData hint = Set(sprite);
    hint.Tutorial = true;
    hint.PositionTarget = cells[2]->GetGameObject();
    MoveTo({100.0f, 100.0f});
    sender->Fire(hint);
    // The pointer is at 100, 100 here, so the centre of the cell can only come from the target.
    EXPECT_EQ(Where(), CellAt(2));
    MoveTo({150.0f, 150.0f});
    EXPECT_EQ(Where(), CellAt(2)) << "the pointer does not move it";

    hint.PositionTarget = nullptr;
    // The Tutorial flag is still set and only the target is gone. The image jumps to the pointer's
    // current place at once and follows it from there.
    sender->Fire(hint);
    EXPECT_EQ(Where(), glm::vec2(150.0f, 150.0f));
    MoveTo({160.0f, 170.0f});
    EXPECT_EQ(Where(), glm::vec2(160.0f, 170.0f));
}

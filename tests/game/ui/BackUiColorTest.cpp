/*
 * Checks the background that fades in when a level is lost. The fade starts on a signal carrying
 * its length in seconds and changes only the alpha, so the colour must come out as it went in.
 */
#include "game/ui/BackUiColor.h"

#include <gtest/gtest.h>

#include "WeaponGridScene.h"

namespace {

using Project::Scripts::UI::BackUiData;
using WeaponGrid::WeaponGridScene;

class BackUiColorTest : public WeaponGridScene {
protected:
    void SetUp() override { Build(); }
};

}  // namespace

TEST_F(BackUiColorTest, TheBackgroundStartsTransparentInItsOwnColour) {
    EXPECT_EQ(fade->color, glm::vec4(0.2f, 0.3f, 0.4f, 0.0f));
    // 64 frames are 2 seconds here, time enough for an unasked fade to show.
    Step(64);
    EXPECT_EQ(fade->color.a, 0.0f) << "nothing fades it in unasked";
}

TEST_F(BackUiColorTest, TheLossFadesItInOverTheTimeGiven) {
    sender->Fire(BackUiData{3.0f});
    Step(48);  // 1.5 s
    EXPECT_GT(fade->color.a, 0.0f);
    EXPECT_LT(fade->color.a, 1.0f);
    // Another 1.5 seconds complete the 3 asked for, and the alpha must then be exactly 1, not
    // merely close to it.
    Step(48);
    EXPECT_EQ(fade->color.a, 1.0f);
    EXPECT_EQ(glm::vec3(fade->color), glm::vec3(0.2f, 0.3f, 0.4f));
}

TEST_F(BackUiColorTest, AFadeOfNoTimeIsOpaqueAtOnce) {
    sender->Fire(BackUiData{0.0f});
    Step();
    EXPECT_EQ(fade->color.a, 1.0f);
}

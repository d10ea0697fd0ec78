// The level checker's rule for the finish views: a view stays up until the scene is replaced, so
// its button must lead somewhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/data/SceneProblems.h"
#include "framework/FrameworkRegistration.h"

namespace {

std::vector<std::string> Problems(const std::string& scene) {
    return SceneProblems(WALLSMASH_TEST_DIR "/fixtures/checks", scene,
                         [](Engine::ComponentRegistry& components, Engine::ConfigRegistry&) {
                             Template::Scripts::RegisterFrameworkComponents(components);
                         });
}

}  // namespace

TEST(FinishChecks, ViewsWhoseButtonsLeadOnPass) {
    EXPECT_EQ(Problems("Bound"), std::vector<std::string>{});
}

TEST(FinishChecks, AViewWithNothingBoundToItsPressIsAProblem) {
    const std::string rule =
        R"(field "onPress": a finish view must lead somewhere: bind an action such as FinishLevelHandler's OnPressNext or OnPressReplay, or the player is stuck on the view)";
    EXPECT_EQ(Problems("Stuck"),
              (std::vector<std::string>{R"(scenes/Stuck.json: object "Finish/Fail", )" + rule,
                                        R"(scenes/Stuck.json: object "Finish/Spare", )" + rule}))
        << "left out or written as an empty list";
}

// The level checker's rule for the finish views: a view stays up until the scene is replaced, so
// its button must lead somewhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataLoader.h"
#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "framework/FrameworkRegistration.h"

namespace {

std::vector<std::string> Problems(const std::string& scene) {
    struct Registries {
        Engine::ComponentRegistry components;
        Engine::ConfigRegistry configs;
        Registries() { Template::Scripts::RegisterFrameworkComponents(components); }
    };
    static Registries registries;
    Engine::DataLoader loader(WALLSMASH_TEST_DIR "/fixtures/checks", registries.components,
                              registries.configs);
    std::vector<std::string> lines;
    for (const auto& p : loader.LoadScene(scene).problems) {
        lines.push_back(p.ToString());
    }
    return lines;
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

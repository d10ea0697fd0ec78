// The level checker's rules for a wall: pieces and repair points to play with, and nothing under it
// that a blast could strike without the level counting it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/data/DataLoader.h"
#include "game/general/GeneralRegistration.h"

namespace {

std::vector<std::string> Problems(const std::string& scene) {
    struct Registries {
        Engine::ComponentRegistry components;
        Engine::ConfigRegistry configs;
        Registries() {
            Engine::RegisterEngineComponents(components);
            Project::Scripts::General::RegisterGeneralComponents(components);
        }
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

TEST(WallChecks, AWallOfPiecesWithARepairPointPasses) {
    EXPECT_EQ(Problems("Good"), std::vector<std::string>{});
}

TEST(WallChecks, AWallNeedsAnActivePieceAndARepairPoint) {
    EXPECT_EQ(
        Problems("Bare"),
        (std::vector<std::string>{
            R"(scenes/Bare.json: object "Wall": a wall needs at least one active piece (ReparableObject) below it)",
            R"(scenes/Bare.json: object "Wall", field "repairPoints": a wall needs at least one repair point)"}));
}

TEST(WallChecks, UnderAWallOnlyPiecesCarryCollidersAndNothingMoves) {
    EXPECT_EQ(
        Problems("Strays"),
        (std::vector<std::string>{
            R"(scenes/Strays.json: object "Wall/Frame/Beam", field "components": only the wall's pieces carry colliders under a wall; add a ReparableObject or move the object out of the wall)",
            R"(scenes/Strays.json: object "Wall/Falling", field "components": a wall's pieces stand still: a Rigidbody under a wall must be kinematic)"}))
        << "a crate outside the wall may carry both";
}

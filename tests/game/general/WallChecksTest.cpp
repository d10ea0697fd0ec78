// The level checker's rules for a wall: pieces and repair points to play with, and nothing under it
// that a blast could strike without the level counting it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/data/SceneProblems.h"
#include "engine/EngineRegistration.h"
#include "game/general/GeneralRegistration.h"

namespace {

// Runs the scene checker on a named fixture with the engine's and the general game components
// registered, and returns its messages. The cases compare the complete list, so wording and order
// count and an unexpected extra problem fails as well.
std::vector<std::string> Problems(const std::string& scene) {
    return SceneProblems(WALLSMASH_TEST_DIR "/fixtures/checks", scene,
                         [](Engine::ComponentRegistry& components, Engine::ConfigRegistry&) {
                             Engine::RegisterEngineComponents(components);
                             Project::Scripts::General::RegisterGeneralComponents(components);
                         });
}

}  // namespace

TEST(WallChecks, AWallOfPiecesWithARepairPointPasses) {
    EXPECT_EQ(Problems("Good"), std::vector<std::string>{});
}

TEST(WallChecks, AWallNeedsAnActivePieceAndARepairPoint) {
    // Both faults sit in one scene, so the checker must go on after the first problem and report
    // the second.
    EXPECT_EQ(
        Problems("Bare"),
        (std::vector<std::string>{
            R"(scenes/Bare.json: object "Wall": a wall needs at least one active piece (ReparableObject) below it)",
            R"(scenes/Bare.json: object "Wall", field "repairPoints": a wall needs at least one repair point)"}));
}

TEST(WallChecks, UnderAWallOnlyPiecesCarryCollidersAndNothingMoves) {
    // The messages name objects by their path below the wall. The crate outside appears in none of
    // them, which the exact two-entry list confirms.
    EXPECT_EQ(
        Problems("Strays"),
        (std::vector<std::string>{
            R"(scenes/Strays.json: object "Wall/Frame/Beam", field "components": only the wall's pieces carry colliders under a wall; add a ReparableObject or move the object out of the wall)",
            R"(scenes/Strays.json: object "Wall/Falling", field "components": a wall's pieces stand still: a Rigidbody under a wall must be kinematic)"}))
        << "a crate outside the wall may carry both";
}

// The level checker's rules for the game panel and the first level's lesson: cells to supply
// weapons into, each listed once, two of them for the lesson's merge, and a hand to show it with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/data/SceneProblems.h"
#include "engine/EngineRegistration.h"
#include "game/ui/UiRegistration.h"

namespace {

std::vector<std::string> Problems(const std::string& scene) {
    return SceneProblems(WALLSMASH_TEST_DIR "/fixtures/checks", scene,
                         [](Engine::ComponentRegistry& components, Engine::ConfigRegistry&) {
                             Engine::RegisterEngineComponents(components);
                             Project::Scripts::UI::RegisterUiComponents(components);
                         });
}

}  // namespace

TEST(PanelChecks, APanelWithCellsAndALessonWithItsHandPass) {
    EXPECT_EQ(Problems("Good"), std::vector<std::string>{})
        << "one cell is enough for a panel without the lesson";
}

TEST(PanelChecks, APanelNeedsCellsAndTheLessonTwoOfThemAndAHandThatPresses) {
    EXPECT_EQ(
        Problems("Empty"),
        (std::vector<std::string>{
            R"(scenes/Empty.json: object "Panel", field "gridCells": a game panel needs at least one cell to supply weapons into)",
            R"(scenes/Empty.json: object "Panel", field "gridCells": the first level's lesson on this panel merges two weapons: it needs at least two cells)",
            R"(scenes/Empty.json: object "Panel", field "hand": the hand "Hand" needs a TutorialHandHandler)",
            R"(scenes/Empty.json: object "Handless", field "hand": the lesson needs the hand that shows it)"}));
}

TEST(PanelChecks, ACellListedTwiceIsRefused) {
    EXPECT_EQ(
        Problems("Twice"),
        (std::vector<std::string>{
            R"(scenes/Twice.json: object "Panel", field "gridCells": entry 3 names a cell already listed; each cell holds one weapon)"}));
}

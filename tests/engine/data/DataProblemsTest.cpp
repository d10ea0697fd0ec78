/*
 * Loads deliberately broken fixture data and compares every reported problem, word for word and in
 * order, with the expected text. Each test makes a loader over a fixture folder, asks it for a
 * scene, a template, a configuration asset or the build list, and looks at the result, which
 * carries a list of problems beside an optional value. A table drives the scene cases, while
 * separate tests cover the build list, malformed JSON, refused names, the exception thrown on
 * taking a bad value, and repeated loads through one loader. The registries are shared by all the
 * tests, but no test hands its loader to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRegistries.h"
#include "engine/data/DataLoader.h"

namespace {

// Every call makes a new loader, so whatever a loader remembers from one case cannot reach the
// next. The registries come from one shared place and must already know the types that the
// fixtures use, such as Probe and Settings, or the messages would speak of unknown types instead.
Engine::DataLoader CasesLoader() {
    return Engine::DataLoader(WALLSMASH_TEST_DIR "/fixtures/cases",
                              TestRegistries::Get().components, TestRegistries::Get().configs);
}

// Turns problems into the text a user would read, keeping their order and any duplicates, so that
// comparing two vectors checks wording, count and order at once. No problems give an empty vector.
std::vector<std::string> Lines(const std::vector<Engine::DataProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& p : problems) {
        lines.push_back(p.ToString());
    }
    return lines;
}

// One row of the table. The scene is a bare name, to which the loader adds the folder and ending:
// "UnknownType" is read from scenes/UnknownType.json. The list must be complete, since one problem
// more or fewer fails the row.
struct Case {
    const char* scene;
    std::vector<std::string> problems;
};

// One bad scene per case, each with every problem it must report, in order.
const std::vector<Case> kCases = {
    {"UnknownType",
     {R"(scenes/UnknownType.json: object "cam", field "components[0]": unknown component type "Camra")"}},
    {"UnknownField",
     {R"(scenes/UnknownField.json: object "cam", field "Camera.fov": Camera has no field "fov")"}},
    {"UnknownKey",
     {R"(scenes/UnknownKey.json: object "a", field "colour": unknown key; an object has id, name, tag, active, layer, position, rotation, scale, components, children)"}},
    {"WrongType",
     {R"(scenes/WrongType.json: object "cam", field "Camera.fieldOfView": expected a number, found "wide")"}},
    {"TooLarge",
     {R"(scenes/TooLarge.json: object "cam", field "Camera.fieldOfView": out of range for a 32-bit float: 1e+300)"}},
    {"WrongEnum",
     {R"(scenes/WrongEnum.json: object "cube", field "MeshRenderer.mesh": expected one of Box, Sphere, Capsule, Cylinder, Plane, Cone, Torus, found "Cube")"}},
    {"WrongListItem",
     {R"(scenes/WrongListItem.json: object "p", field "Probe.waypoints": item 1: expected an object id, found 3)"}},
    {"BadColour",
     {R"(scenes/BadColour.json: object "cube", field "MeshRenderer.color": expected a colour ([r, g, b] or [r, g, b, a], 0 to 1), found [1,0])"}},
    {"BadPosition",
     {R"(scenes/BadPosition.json: object "a", field "position": expected a list of 3 numbers, found [1,"up",0])"}},
    {"BadLayer", {R"(scenes/BadLayer.json: object "a", field "layer": no layer is named "Walls")"}},
    {"BrokenRule",
     {R"(scenes/BrokenRule.json: object "box", field "Rigidbody.mass": must be above 0)"}},
    {"DuplicateId",
     {R"(scenes/DuplicateId.json: object "a", field "id": the id "a" is used twice in this file)"}},
    {"NotAScene",
     {R"(scenes/NotAScene.json: field "objects": a scene file is {"objects": [...]})"}},
    {"MissingObject",
     {R"(scenes/MissingObject.json: object "p", field "Probe.target": no object with the id or path "ghost" in this file)"}},
    {"MissingComponent",
     {R"(scenes/MissingComponent.json: object "p", field "Probe.camera": the object "cube" has no Camera component)"}},
    {"MissingTemplate",
     {R"(scenes/MissingTemplate.json: object "bot", field "template": no template named "Nope" (templates/Nope.json))"}},
    {"MissingTemplateRef",
     {R"(scenes/MissingTemplateRef.json: object "p", field "Probe.spawn": no template named "Nope" (templates/Nope.json))"}},
    {"EscapingTemplate",
     {R"(scenes/EscapingTemplate.json: object "p", field "Probe.spawn": "../Bot" is not a plain asset name (no folders, no ".."))"}},
    {"MissingConfig",
     {R"(scenes/MissingConfig.json: object "p", field "Probe.settings": no configuration asset named "Nope" (configs/Nope.json))"}},
    {"WrongConfigType",
     {R"(scenes/WrongConfigType.json: object "p", field "Probe.settings": the configuration asset "Other" is of type OtherSettings, not Settings)"}},
    {"BrokenConfig",
     {R"(configs/Broken.json: field "speed": expected a number, found "fast")",
      R"(configs/Broken.json: field "colour": Settings has no field "colour")"}},
    {"CircularConfig",
     {R"(configs/LoopB.json: field "fallback": the configuration asset "LoopA" refers to itself: LoopA -> LoopB -> LoopA)"}},
    {"SelfInclude",
     {R"(scenes/SelfInclude.json: object "s", field "template": the template "Self" has problems)",
      R"(templates/Self.json: object "Self/Self", field "template": the template "Self" includes itself: Self -> Self)"}},
    {"IndirectInclude",
     {R"(scenes/IndirectInclude.json: object "s", field "template": the template "LoopA" has problems)",
      R"(templates/LoopA.json: object "b", field "template": the template "LoopB" has problems)",
      R"(templates/LoopB.json: object "a", field "template": the template "LoopA" includes itself: LoopA -> LoopB -> LoopA)"}},
    {"BrokenTemplate",
     {R"(scenes/BrokenTemplate.json: object "b", field "template": the template "Broken" has problems)",
      R"(templates/Broken.json: object "root", field "Camera.farClipPlane": expected a number, found true)"}},
    {"BadOverride",
     {R"(scenes/BadOverride.json: object "b", field "Camera": the template has no Camera here to override)",
      R"(scenes/BadOverride.json: object "b", field "children.nobody": the template has no object with the id "nobody")",
      R"(scenes/BadOverride.json: object "b", field "speed": unknown key; overrides may set name, tag, active, layer, position, rotation, scale, components and children)"}},
    // An override's references are to objects of the file it is written in.
    {"OverrideReference",
     {R"(scenes/OverrideReference.json: object "b", field "Probe.target": no object with the id or path "inner" in this file)"}},
    {"UnknownAction",
     {R"(scenes/UnknownAction.json: object "p", field "Button.onClick": item 0: Probe has no action "Fly")"}},
    {"ActionWithoutComponent",
     {R"(scenes/ActionWithoutComponent.json: object "p", field "Button.onClick": the object "a" has no Probe component)"}},
    {"MissingPicture",
     {R"(scenes/MissingPicture.json: object "img", field "Image.picture": no picture file "pictures/absent.png")"}},
    {"EscapingPicture",
     {R"(scenes/EscapingPicture.json: object "img", field "Image.picture": "../good/pictures/button.png" is not a path inside the assets folder (no leading "/", no ".."))"}},
    {"BrokenPicture",
     {R"(scenes/BrokenPicture.json: object "img", field "Image.picture": cannot load picture 'pictures/notapicture.png': not a PNG picture (the file does not start as one))"}},
    {"Absent", {"scenes/Absent.json: no such file"}},
};

TEST(DataProblems, NameTheFileObjectAndFieldOfEachKindOfBadData) {
    for (const Case& c : kCases) {
        // All rows share the same two checks below, so the trace is what tells which scene a
        // failure belongs to.
        SCOPED_TRACE(c.scene);
        auto loader = CasesLoader();
        auto result = loader.LoadScene(c.scene);
        // Order matters where one file leads to another: the outer file reports first. For
        // IndirectInclude the scene complains of LoopA, then LoopA complains of LoopB, and last
        // LoopB, where the loop closes, shows the whole chain LoopA -> LoopB -> LoopA.
        EXPECT_EQ(Lines(result.problems), c.problems);
        // A single problem is enough to withhold the value, so a caller cannot end up with a
        // half-built scene.
        EXPECT_FALSE(result.value.has_value()) << "nothing of a bad file loads";
    }
}

// Entries fail at two stages. A number or a name with ".." is refused as an entry, so the message
// names build.json and the index. "Gone" is well formed and fails only when its scene is looked
// for, so that message names the scene file instead. One bad entry does not stop the others from
// being checked.
TEST(DataProblems, OfTheBuildListNameEachBadEntry) {
    Engine::DataLoader loader(WALLSMASH_TEST_DIR "/fixtures/badlist",
                              TestRegistries::Get().components, TestRegistries::Get().configs);
    auto result = loader.LoadBuildList();
    EXPECT_EQ(Lines(result.problems),
              (std::vector<std::string>{
                  R"(build.json: field "scenes[0]": expected a plain scene name, found 3)",
                  R"(build.json: field "scenes[1]": expected a plain scene name, found "../up")",
                  "scenes/Gone.json: no such file"}));
    EXPECT_FALSE(result.value.has_value());
}

TEST(DataProblems, GiveTheLineAndColumnOfMalformedJson) {
    auto loader = CasesLoader();
    auto result = loader.LoadScene("Malformed");
    // Has to be fatal, because calling front() on an empty vector is undefined.
    ASSERT_EQ(result.problems.size(), 1u);
    const auto& p = result.problems.front();
    EXPECT_EQ(p.file, "scenes/Malformed.json");
    EXPECT_EQ(p.line, 3);
    EXPECT_EQ(p.column, 18);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. What follows the prefix is left unchecked, as it gives the details of the syntax
    // error and not the place.
    EXPECT_EQ(p.ToString().rfind("scenes/Malformed.json:3:18: malformed JSON: ", 0), 0u)
        << p.ToString();
}

TEST(DataProblems, RefuseNamesThatLeadOutOfTheAssetsFolder) {
    auto loader = CasesLoader();
    // The same names go through all three kinds of load, because each builds a file path from the
    // name it is given. Only the refusal is checked here; the table above holds the wording for
    // templates and pictures.
    for (const char* name : {"../cases/scenes/UnknownType", "/etc/passwd", "..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(loader.LoadScene(name).IsOk());
        EXPECT_FALSE(loader.LoadTemplate(name).IsOk());
        EXPECT_FALSE(loader.LoadConfig(name).IsOk());
    }
}

TEST(DataProblems, AreThrownTogetherAsADataErrorWhenTheValueIsTaken) {
    auto loader = CasesLoader();
    try {
        (void)loader.LoadScene("BadOverride").Take();
        // FAIL records the failure and returns from the test. It does not throw a DataError, so
        // the handler below cannot swallow it.
        FAIL() << "no DataError";
    } catch (const Engine::DataError& e) {
        // The same three problems that the BadOverride row lists: the exception carries them all
        // and not just the first.
        EXPECT_EQ(e.GetProblems().size(), 3u);
        // This text belongs to the second of the three problems, so finding it shows that what()
        // goes beyond the first one.
        EXPECT_NE(std::string(e.what()).find("children.nobody"), std::string::npos);
    }
}

TEST(DataProblems, OfATemplateAreReportedOnceInEveryLoadThatUsesIt) {
    auto loader = CasesLoader();
    // The order of the two loads on this one loader is the point. The scene reports two problems,
    // its own and the template's. The direct load that follows must still report the template's
    // one problem, neither dropping it as already told nor listing it twice.
    EXPECT_EQ(loader.LoadScene("BrokenTemplate").problems.size(), 2u);
    auto direct = loader.LoadTemplate("Broken");
    EXPECT_EQ(
        Lines(direct.problems),
        std::vector<std::string>{
            R"(templates/Broken.json: object "root", field "Camera.farClipPlane": expected a number, found true)"});
}

}  // namespace

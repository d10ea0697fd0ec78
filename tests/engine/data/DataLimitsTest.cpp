// What the loader does with files that are hostile rather than wrong: nested too deep, too large,
// not files at all, or with numbers past what a double holds. Each is a clear problem naming its
// file (and line where it has one), and the files around it are checked on.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestRegistries.h"
#include "engine/data/DataLoader.h"

namespace fs = std::filesystem;

namespace {

// An assets folder of the test's own, written file by file.
class Assets {
public:
    // Process id and test name keep tests that run at the same time apart. The three subfolders
    // are made here because `Write` creates files but no folders.
    Assets() {
        _folder = fs::temp_directory_path() /
                  ("wallsmash-limits-" + std::to_string(static_cast<long>(::getpid())) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        for (const char* kind : {"scenes", "templates", "configs"}) {
            fs::create_directories(_folder / kind);
        }
    }
    ~Assets() { fs::remove_all(_folder); }
    // A copy would remove the same folder a second time, and while the other still needs it.
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(_folder / relative, std::ios::binary) << text;
    }
    [[nodiscard]] const fs::path& GetFolder() const noexcept { return _folder; }
    // Each call makes a new loader on the folder as it stands; a test that loads several times
    // from one loader keeps it in a variable.
    [[nodiscard]] Engine::DataLoader Loader() const {
        return Engine::DataLoader(_folder, TestRegistries::Get().components,
                                  TestRegistries::Get().configs);
    }

private:
    fs::path _folder;
};

// Gives the problems as text, in order, for tests that expect exactly these and no others.
std::vector<std::string> Lines(const std::vector<Engine::DataProblem>& problems) {
    std::vector<std::string> lines;
    for (const auto& p : problems) {
        lines.push_back(p.ToString());
    }
    return lines;
}

// For tests that look for one problem among several and leave the rest of its line open.
bool Mentions(const std::vector<Engine::DataProblem>& problems, const std::string& text) {
    for (const auto& p : problems) {
        if (p.ToString().find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Objects o<from> .. o<to>, each the only child of the one before, one to a line; `inner` is
// written as the last one's only child.
std::string Chain(int from, int to, const std::string& inner = "") {
    std::string text;
    // Chain(1, 2) opens o1 with a list of children and closes o2 at once, as it has none. With
    // `inner` given, the last object opens a list as well.
    for (int i = from; i <= to; ++i) {
        text += "{\"id\": \"o" + std::to_string(i) + "\"" +
                (i < to || !inner.empty() ? ", \"children\": [\n" : "}");
    }
    text += inner;
    // Closes just the objects that were left open: all of them with `inner`, otherwise all but the
    // last.
    for (int i = from; i <= to; ++i) {
        text += i < to || !inner.empty() ? "]}" : "";
    }
    return text;
}

}  // namespace

TEST(DataLimits, ObjectsNestedTooDeepAreAProblemAtTheLineWhereTheyGoTooDeep) {
    Assets assets;
    // The objects list opens on line 1, object k stands on line k + 1.
    assets.Write("scenes/Deep.json", "{\"objects\": [\n" + Chain(1, 150) + "]}");
    auto loader = assets.Loader();
    auto result = loader.LoadScene("Deep");
    EXPECT_EQ(
        Lines(result.problems),
        std::vector<std::string>{
            R"(scenes/Deep.json:101: object "o100", field "children": objects nested more than 100 deep)"});
    EXPECT_FALSE(result.value.has_value());

    // Exactly 100 objects still fit.
    assets.Write("scenes/Fits.json", "{\"objects\": [\n" + Chain(1, 100) + "]}");
    EXPECT_TRUE(loader.LoadScene("Fits").IsOk());
}

TEST(DataLimits, ObjectsFourThousandDeepAreRefusedAsTheFileIsRead) {
    Assets assets;
    assets.Write("scenes/Deep.json", "{\"objects\": [\n" + Chain(1, 4000) + "]}");
    auto result = assets.Loader().LoadScene("Deep");
    EXPECT_EQ(Lines(result.problems),
              std::vector<std::string>{"scenes/Deep.json:257:1: values nested more than 512 deep"});
}

TEST(DataLimits, ATemplateThatTakesItsInstanceTooDeepIsAProblemAtTheInstance) {
    Assets assets;
    std::string deepTemplate;
    // t1 .. t60, each the only child of the one before
    for (int i = 1; i <= 60; ++i) {
        deepTemplate +=
            "{\"id\": \"t" + std::to_string(i) + "\"" + (i < 60 ? ", \"children\": [" : "}");
    }
    // 59 closings for 60 objects, since t60 was closed where it was written.
    for (int i = 1; i < 60; ++i) {
        deepTemplate += "]}";
    }
    assets.Write("templates/Tall.json", deepTemplate);
    // The instance is the 51st object down, on line 52.
    assets.Write(
        "scenes/Stack.json",
        "{\"objects\": [\n" + Chain(1, 50, "{\"id\": \"tall\", \"template\": \"Tall\"}\n") + "]}");
    // The instance takes the place of t1 as object 51, so t50 is object 100 and its children would
    // be the 101st. The problem is given at the instance's line in the scene, with the path
    // "tall/t50" leading into the template.
    auto loader = assets.Loader();
    EXPECT_TRUE(loader.LoadTemplate("Tall").IsOk()) << "the template is sound on its own";
    EXPECT_EQ(
        Lines(loader.LoadScene("Stack").problems),
        std::vector<std::string>{
            R"(scenes/Stack.json:52: object "tall/t50", field "children": objects nested more than 100 deep)"});
}

TEST(DataLimits, ChainsOfTemplatesAndConfigurationAssetsEndAtTheirLimit) {
    Assets assets;
    // Each file refers to the next, and the two written after the loop end the chains. Every name
    // can thus be found, and length is all that is wrong. Counted from T0, T100 is the 101st
    // template, the first past the limit; C100 is the same for configuration assets.
    for (int i = 0; i <= 150; ++i) {
        assets.Write("templates/T" + std::to_string(i) + ".json",
                     "{\"children\": [{\"template\": \"T" + std::to_string(i + 1) + "\"}]}");
        assets.Write("configs/C" + std::to_string(i) + ".json",
                     "{\"type\": \"Settings\", \"fallback\": \"C" + std::to_string(i + 1) + "\"}");
    }
    assets.Write("templates/T151.json", "{}");
    assets.Write("configs/C151.json", "{\"type\": \"Settings\"}");
    assets.Write("scenes/Chains.json",
                 R"({"objects": [{"template": "T0"},
                     {"components": [{"type": "Probe", "settings": "C0"}]}]})");
    auto result = assets.Loader().LoadScene("Chains");
    EXPECT_FALSE(result.IsOk());
    EXPECT_TRUE(Mentions(
        result.problems,
        R"(field "template": the template "T100" is included more than 100 templates deep)"));
    EXPECT_TRUE(Mentions(
        result.problems,
        R"(field "fallback": the configuration asset "C100" is referred to through more than 100 configuration assets)"));
}

TEST(DataLimits, DataFilesThatAreNotSmallRegularFilesAreProblemsThatSaySo) {
    Assets assets;
    fs::create_directories(assets.GetFolder() / "scenes/Folder.json");
    // Nobody writes to this pipe, so a loader that simply opened it to read would wait forever.
    ASSERT_EQ(::mkfifo((assets.GetFolder() / "scenes/Pipe.json").c_str(), 0600), 0);
    assets.Write("scenes/Huge.json", "");
    // One byte over 16 MB. Resizing sets the length without the test having to write the content.
    fs::resize_file(assets.GetFolder() / "scenes/Huge.json", (std::size_t{16} << 20) + 1);
    // The link's target is its own name, so following it never arrives at a file.
    fs::create_symlink("Loop.json", assets.GetFolder() / "scenes/Loop.json");
    struct Case {
        const char* scene;
        const char* problem;
        bool unreadable;
    };
    // `unreadable` tells a path where something exists but cannot be read from one where there is
    // nothing, as with "Absent".
    const Case cases[] = {
        {"Folder", "scenes/Folder.json: not a regular file (a folder)", true},
        {"Pipe", "scenes/Pipe.json: not a regular file (a named pipe)", true},
        {"Huge", "scenes/Huge.json: larger than 16 MB", true},
        {"Loop", "scenes/Loop.json: cannot be read (Too many levels of symbolic links)", true},
        {"Absent", "scenes/Absent.json: no such file", false},
    };
    auto loader = assets.Loader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        auto result = loader.LoadScene(c.scene);
        ASSERT_EQ(result.problems.size(), 1u);
        EXPECT_EQ(result.problems.front().ToString(), c.problem);
        EXPECT_EQ(result.problems.front().unreadable, c.unreadable);
    }
}

TEST(DataLimits, AFaultInOneFileIsReportedThereAndTheOtherFilesAreCheckedOn) {
    Assets assets;
    assets.Write("build.json", R"({"scenes": ["Overflow", "Looped", "Plain"]})");
    assets.Write("scenes/Overflow.json",
                 "{\"objects\": [\n  {\"components\": [\n"
                 "    {\"type\": \"Camera\", \"fieldOfView\": 1e309}]}]}");
    assets.Write("scenes/Looped.json", R"({"objects": [{"id": "a", "template": "A"}]})");
    // A leads to B and B back to A, so the template is there by name but can never be opened.
    fs::create_symlink("B.json", assets.GetFolder() / "templates/A.json");
    fs::create_symlink("A.json", assets.GetFolder() / "templates/B.json");
    assets.Write("scenes/Plain.json",
                 R"({"objects": [{"id": "p", "components": [{"type": "Nope"}]}]})");
    auto result = assets.Loader().LoadBuildList();
    // The order is part of the check: problems follow the order of the build list, and the scene
    // that uses the broken template comes before the template's own problem. The last line shows
    // that the third scene was still checked after two had failed.
    EXPECT_EQ(
        Lines(result.problems),
        (std::vector<std::string>{
            "scenes/Overflow.json:3:39: number out of range: 1e309",
            R"(scenes/Looped.json: object "a", field "template": the template "A" has problems)",
            "templates/A.json: cannot be read (Too many levels of symbolic links)",
            R"(scenes/Plain.json: object "p", field "components[0]": unknown component type "Nope")"}));
}

TEST(DataLimits, NumbersBeyondWhatAFieldHoldsAreRefusedNotWrappedAround) {
    Assets assets;
    struct Case {
        const char* field;  // as written on the object "p", whose component is a Probe
        const char* problem;
    };
    // Several values would pass if they were cut to size: 4294967301 is 2^32 + 5, whose low 32
    // bits are the valid layer 5. 2^64 and the number one below the smallest signed 64-bit integer
    // fit no integer type and arrive as doubles, hence the exponents in the messages. 2147483648
    // is one more than a 32-bit int holds.
    const Case cases[] = {
        {R"("layer": 4294967301)",
         R"(field "layer": expected a layer number 0 to 31 or a layer name, found 4294967301)"},
        {R"("components": [{"type": "Probe", "count": 18446744073709551616}])",
         R"(field "Probe.count": expected a whole number, found 1.8446744073709552e+19)"},
        {R"("components": [{"type": "Probe", "count": -9223372036854775809}])",
         R"(field "Probe.count": expected a whole number, found -9.223372036854776e+18)"},
        {R"("components": [{"type": "Probe", "count": 2147483648}])",
         R"(field "Probe.count": expected a whole number, found 2147483648)"},
        {R"("components": [{"type": "Probe", "speed": 1e39}])",
         R"(field "Probe.speed": out of range for a 32-bit float: 1e+39)"},
        {R"("components": [{"type": "Probe", "speed": -1e39}])",
         R"(field "Probe.speed": out of range for a 32-bit float: -1e+39)"},
        {R"("components": [{"type": "NavMeshObstacle", "size": [0, 1e39, 0]}])",
         R"(field "NavMeshObstacle.size": entry 2 is out of range for a 32-bit float: 1e+39)"},
        {R"("position": [0, 0, 3.5e38])",
         R"(field "position": entry 3 is out of range for a 32-bit float: 3.5e+38)"},
    };
    auto loader = assets.Loader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The same file is rewritten for each case while the loader stays, so each LoadScene has
        // to read the file anew.
        assets.Write("scenes/Numbers.json",
                     std::string(R"({"objects": [{"id": "p", )") + c.field + "}]}");
        auto result = loader.LoadScene("Numbers");
        EXPECT_EQ(Lines(result.problems),
                  std::vector<std::string>{std::string(R"(scenes/Numbers.json: object "p", )") +
                                           c.problem});
    }
}

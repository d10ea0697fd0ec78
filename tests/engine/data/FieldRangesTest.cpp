// The ranges the engine's components hold their numbers to: a count, a size or a value converted
// to an integer outside its range is refused at load, naming the file, object and field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TestRegistries.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// An assets folder of the test's own, with one scene holding one object with one component.
class OneComponentScene {
public:
    // The process id in the name keeps test programs that run at the same time apart, and the
    // first remove_all clears what an ended process with the same id may have left. Within one
    // process the path is the same for every instance, so two must not be alive at once: they
    // would write the same scene file, and the destructor of one would delete the folder of the
    // other.
    OneComponentScene() {
        _folder = fs::temp_directory_path() /
                  ("wallsmash-ranges-" + std::to_string(static_cast<long>(::getpid())));
        fs::remove_all(_folder);
        fs::create_directories(_folder / "scenes");
    }
    ~OneComponentScene() { fs::remove_all(_folder); }

    // The problems of a scene whose object "it" has a component of `type` with this JSON field.
    std::vector<std::string> Load(const std::string& type, const std::string& field) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader opens it; each call overwrites the last scene. `field` goes
        // in as raw JSON and may hold several members parted by commas. "Text" with "fontSize":
        // 5000 gives a component {"type": "Text", "fontSize": 5000}.
        std::ofstream(_folder / "scenes/Range.json")
            << R"({"objects": [{"id": "it", "components": [{"type": ")" << type << "\", " << field
            << "}]}]}";
        // A new loader for each call, so that nothing an earlier loader read from the same file
        // name carries over to the rewritten scene.
        Engine::DataLoader loader(_folder, TestRegistries::Get().components,
                                  TestRegistries::Get().configs);
        std::vector<std::string> lines;
        for (const auto& p : loader.LoadScene("Range").problems) {
            lines.push_back(p.ToString());
        }
        return lines;
    }

private:
    fs::path _folder;
};

}  // namespace

TEST(FieldRanges, NumbersOutsideTheirRangeAreRefusedAtLoad) {
    struct Case {
        const char* type;
        const char* field;  // as written in the file
        // Only the tail of the message, from the component's name on. It includes the quote that
        // closes the field's name, because the test puts the opening one in front.
        const char* problem;
    };
    const Case cases[] = {
        {"ParticleEffect", R"("emissionRate": 1e30)",
         "ParticleEffect.emissionRate\": must be from 0 to 10000"},
        {"ParticleEffect", R"("emissionRate": -1)",
         "ParticleEffect.emissionRate\": must be from 0 to 10000"},
        {"ParticleEffect", R"("maxParticles": 2000000000)",
         "ParticleEffect.maxParticles\": must be from 0 to 10000"},
        {"ParticleEffect", R"("burstCount": 10001)",
         "ParticleEffect.burstCount\": must be from 0 to 10000"},
        {"ParticleEffect", R"("startSize": 1e20)",
         "ParticleEffect.startSize\": must be from 0 to 10000"},
        {"ParticleEffect", R"("radius": -2)", "ParticleEffect.radius\": must be from 0 to 10000"},
        {"Text", R"("fontSize": 5000)", "Text.fontSize\": must be from 0 to 1000"},
        {"NavMeshSurface", R"("size": [1e30, 1, 1])",
         "NavMeshSurface.size\": every component must be from 0 to 10000"},
        {"NavMeshObstacle", R"("size": [1, -1, 1])",
         "NavMeshObstacle.size\": every component must be from 0 to 10000"},
        {"NavMeshAgent", R"("radius": 1e9)", "NavMeshAgent.radius\": must be from 0 to 100"},
        {"NavMeshAgent", R"("height": -1)", "NavMeshAgent.height\": must be from 0 to 100"},
        {"BoxCollider", R"("size": [1, 1, 1e30])",
         "BoxCollider.size\": every component must be from 0 to 10000"},
        {"SphereCollider", R"("radius": 1e30)", "SphereCollider.radius\": must be from 0 to 10000"},
        {"CapsuleCollider", R"("height": -3)", "CapsuleCollider.height\": must be from 0 to 10000"},
        {"Camera", R"("fieldOfView": 180)", "Camera.fieldOfView\": must be from 1 to 179"},
        {"Camera", R"("nearClipPlane": 0)",
         "Camera.nearClipPlane\": must be from 0.001 to 1000000"},
        {"SpriteRenderer", R"("size": [1e30, 1])",
         "SpriteRenderer.size\": every component must be from 0 to 10000"},
        {"CharacterModel", R"("height": 1000)", "CharacterModel.height\": must be from 0 to 100"},
    };
    OneComponentScene scene;
    for (const Case& c : cases) {
        // For the Text case this makes: scenes/Range.json: object "it", field "Text.fontSize":
        // must be from 0 to 1000.
        const std::string expected =
            std::string("scenes/Range.json: object \"it\", field \"") + c.problem;
        // Comparing the whole list also demands that the bad value is reported once and brings no
        // second problem with it.
        EXPECT_EQ(scene.Load(c.type, c.field), std::vector<std::string>{expected}) << c.field;
    }
}

// Both ends of a range belong to it: a field of view of 179 loads here, while 180 is refused
// above. A check written with < in place of <= would fail here and still pass the test of
// refusals.
TEST(FieldRanges, ValuesAtTheEdgesOfTheirRangeLoad) {
    const char* const fields[][2] = {
        {"ParticleEffect", R"("emissionRate": 10000, "maxParticles": 10000, "burstCount": 0)"},
        {"ParticleEffect", R"("startSize": 0, "radius": 10000)"},
        {"Text", R"("fontSize": 1000)"},
        {"NavMeshSurface", R"("size": [10000, 0, 10000])"},
        {"NavMeshAgent", R"("radius": 100, "height": 0)"},
        {"BoxCollider", R"("size": [0, 10000, 1])"},
        {"Camera", R"("fieldOfView": 179, "nearClipPlane": 0.001, "farClipPlane": 1000000)"},
        {"SpriteRenderer", R"("size": [10000, 0])"},
    };
    OneComponentScene scene;
    for (const auto& f : fields) {
        EXPECT_EQ(scene.Load(f[0], f[1]), std::vector<std::string>{}) << f[1];
    }
}

TEST(FieldRanges, AUiTextHoldsAtMostTenThousandCharacters) {
    OneComponentScene scene;
    std::string longest;
    // With the default limit of 10000 this is 20000 bytes of UTF-8, so a check of the string's
    // byte size would refuse it.
    for (std::size_t i = 0; i < Engine::Text::kMaxLength; ++i) {
        longest += "\xC3\xA9";  // é: the bound counts characters, not bytes
    }
    EXPECT_EQ(scene.Load("Text", "\"text\": \"" + longest + "\""), std::vector<std::string>{});
    // One ASCII letter more makes 10001 characters. The message spells the limit out, so a change
    // of kMaxLength needs a change here too.
    EXPECT_EQ(scene.Load("Text", "\"text\": \"" + longest + "x\""),
              std::vector<std::string>{
                  "scenes/Range.json: object \"it\", field \"Text.text\": must be at most 10000 "
                  "characters long"});
}

// Every level on every screen shape from a tall phone to a landscape window: the wall, its bar and
// the whole grid are on the screen, and the grid never covers the wall or the bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/data/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/visuals/SpriteRenderer.h"
#include "framework/levels/SceneProgression.h"
#include "game/GameRegistration.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"
#include "game/ui/GameUi.h"
#include "game/utils/HBar.h"

namespace {

// Width and height in pixels, kept as integers because SetSize and the test names take them that
// way.
struct Shape {
    int width;
    int height;
};

// The parameter is an index into this array, so the upper end of the shape range at the bottom
// must follow its size.
constexpr std::array<Shape, 4> kShapes{{{1080, 1920}, {1080, 2400}, {1536, 2048}, {1280, 720}}};

// A screen rectangle as its corners; empty until a point is added.
struct Box {
    // The corners start inside out, so the first point added becomes both of them. The upper
    // corner uses lowest() because min() of a float is the smallest positive value, not the most
    // negative.
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The comparisons are strict, so boxes that share only an edge are apart: a grid ending at y
    // 600 does not overlap a wall starting at 600. An empty box overlaps nothing.
    [[nodiscard]] bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // The screen's edges count as inside. An empty box passes too, which is why the test first
    // asserts that each box has some width.
    [[nodiscard]] bool Inside(glm::vec2 screen) const {
        return min.x >= 0.0f && min.y >= 0.0f && max.x <= screen.x && max.y <= screen.y;
    }
};

std::string Describe(const Box& b) {
    return "(" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + ")-(" +
           std::to_string(b.max.x) + ", " + std::to_string(b.max.y) + ")";
}

// The parameter pair is a level number and an index into kShapes. The constructor leaves the
// camera null; a test must set it before it calls Project, WallBox or BarBox, which all use it
// unchecked.
class ScreenShapeTest : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    ScreenShapeTest() {
        const auto [level, shape] = GetParam();
        // Kept as floats for the comparisons with projected points, which are floats as well.
        screen = {static_cast<float>(kShapes[shape].width),
                  static_cast<float>(kShapes[shape].height)};
        Project::Scripts::RegisterGame(runtime.GetServices());
        auto& prefs = runtime.GetServices().Get<Engine::PreferenceStore>();
        prefs.Close();
        // Past the tutorials, so that every level shows its whole grid.
        prefs.SetInt(Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey, 3);
        runtime.GetServices().GetScreen().SetSize(kShapes[shape].width, kShapes[shape].height);
        runtime.AddSubsystem<Engine::Input>();
        auto entry = Engine::DataLoader(WALLSMASH_SOURCE_DIR "/assets", runtime.GetServices())
                         .LoadScene("Level" + std::to_string(level));
        EXPECT_TRUE(entry.IsOk());
        runtime.SetBuildList({*entry.value});
        runtime.OpenScene(0);
        // The boxes are measured after three frames, 0.05 s of game time, not on the scene as it
        // was loaded.
        for (int i = 0; i < 3; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }
    ~ScreenShapeTest() override { runtime.GetServices().Get<Engine::PreferenceStore>().Close(); }

    // The depth is checked before it is dropped, because a point behind the camera also yields x
    // and y, but not ones where anything is drawn.
    glm::vec2 Project(glm::vec3 world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0.0f) << "in front of the camera";
        return glm::vec2(p);
    }

    const Engine::GameObject& WallObject() const {
        const auto walls =
            runtime.GetActiveScene().FindObjectsOfType<Project::Scripts::General::Reparable>();
        // A function that returns a value cannot use ASSERT, so the count is only expected here,
        // and at(0) throws if the level has no wall.
        EXPECT_EQ(walls.size(), 1u);
        return walls.at(0)->GetGameObject();
    }

    // The wall's pieces, each a unit box under its object's placement.
    Box WallBox() const {
        Box box;
        for (const auto* piece :
             WallObject().GetComponentsInChildren<Project::Scripts::General::ReparableObject>()) {
            const glm::mat4 toWorld = piece->GetTransform().GetLocalToWorldMatrix();
            // The three low bits of the counter pick the sides: bit 0 for x, bit 1 for y, bit 2
            // for z. Corner 5, binary 101, is (0.5, -0.5, 0.5). All eight are needed, since
            // rotation and perspective decide which lie outermost.
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                      corner & 4 ? 0.5f : -0.5f};
                // The fourth component is 1 so that the matrix also applies the piece's position.
                box.Add(Project(glm::vec3(toWorld * glm::vec4(local, 1.0f))));
            }
        }
        return box;
    }

    // The bar and its backing, as wide as they can grow and facing the camera.
    Box BarBox() const {
        Box box;
        for (const auto* bar :
             runtime.GetActiveScene().FindObjectsOfType<Project::Scripts::Utils::HBar>()) {
            for (const auto* sprite :
                 bar->GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>()) {
                const Engine::Transform& t = sprite->GetTransform();
                // The camera's own axes span the sprite, since the bar faces the camera; the
                // sprite's rotation plays no part. A size of 3 by 0.2 gives offsets of 1.5 along
                // right and 0.1 along up.
                const glm::vec3 right = camera->GetTransform().GetRight();
                const glm::vec3 up = camera->GetTransform().GetUp();
                for (const float sx : {-0.5f, 0.5f}) {
                    for (const float sy : {-0.5f, 0.5f}) {
                        box.Add(Project(t.GetPosition() + right * (sx * sprite->size.x) +
                                        up * (sy * sprite->size.y)));
                    }
                }
            }
        }
        return box;
    }

    Box GridBox() const {
        Box box;
        for (const auto* panel :
             runtime.GetActiveScene().FindObjectsOfType<Project::Scripts::UI::GameUi>()) {
            const Engine::Rect r =
                panel->GetGameObject().GetComponent<Engine::RectTransform>()->GetScreenRect();
            // Two opposite corners are enough for a rectangle whose sides run along the screen's
            // axes.
            box.Add(r.GetMin());
            box.Add(r.GetMax());
        }
        return box;
    }

    Engine::Runtime runtime;
    glm::vec2 screen{};
    const Engine::Camera* camera = nullptr;
};

}  // namespace

TEST_P(ScreenShapeTest, WallBarAndGridAreOnScreenAndApart) {
    camera = Engine::Camera::GetMain(runtime.GetActiveScene());
    ASSERT_NE(camera, nullptr);
    const Box wall = WallBox();
    const Box bar = BarBox();
    const Box grid = GridBox();
    // A box that never got a point has its min above its max and would slip through the checks
    // below, so each must prove it has width first.
    ASSERT_LT(wall.min.x, wall.max.x) << "the level has a wall";
    ASSERT_LT(bar.min.x, bar.max.x) << "the level has a bar";
    ASSERT_LT(grid.min.x, grid.max.x) << "the level has a grid";
    EXPECT_TRUE(wall.Inside(screen)) << "wall " << Describe(wall);
    EXPECT_TRUE(bar.Inside(screen)) << "bar " << Describe(bar);
    EXPECT_TRUE(grid.Inside(screen)) << "grid " << Describe(grid);
    EXPECT_FALSE(grid.Overlaps(wall)) << "grid " << Describe(grid) << " wall " << Describe(wall);
    EXPECT_FALSE(grid.Overlaps(bar)) << "grid " << Describe(grid) << " bar " << Describe(bar);
    // The wall is not shrunk to a speck to make room: it spans a fair part of the screen.
    EXPECT_GT((wall.max.y - wall.min.y) / screen.y, 0.08f) << "wall " << Describe(wall);
}

TEST_P(ScreenShapeTest, RaysFromTheScreenMeetWhatIsDrawnThere) {
    // Aiming reads the same lens as drawing: a projected point casts a ray back through itself.
    camera = Engine::Camera::GetMain(runtime.GetActiveScene());
    ASSERT_NE(camera, nullptr);
    const glm::vec3 target{0.0f, 1.0f, 4.0f};
    const glm::vec2 at = Project(target);
    const Engine::Ray ray = camera->ScreenPointToRay(at);
    const glm::vec3 toTarget = glm::normalize(target - ray.origin);
    // With both vectors of unit length the dot product is the cosine of the angle between them, so
    // this allows about a quarter of a degree.
    EXPECT_GT(glm::dot(toTarget, ray.direction), 0.99999f);
}

// Range leaves out its upper end, so levels run from 1 to 10 and shapes from 0 to 3, 40 pairs for
// each test. The names read like Level1_1080x1920, within the letters, digits and underscores that
// test names may use.
INSTANTIATE_TEST_SUITE_P(EveryLevelAndShape, ScreenShapeTest,
                         ::testing::Combine(::testing::Range(1, 11), ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             const Shape shape = kShapes[std::get<1>(info.param)];
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(shape.width) + "x" +
                                    std::to_string(shape.height);
                         });

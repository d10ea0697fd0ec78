/*
 * Moves a pointer over images of known screen rectangles and checks what the UI helpers report
 * there. The fixture puts its images on one canvas and tags them, so a raycast result can be
 * compared as a list of tags, topmost first. A separate test checks the conversion of pointer
 * pixels to screen fractions.
 */
#include "framework/utils/UiHelper.h"

#include <string>
#include <vector>

#include "PointerFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/InputNormalized.h"

using Template::Scripts::InputHelper::InputNormalized;
using Template::Scripts::Utils::UiHelper;

namespace {
class PointerUtilities : public PointerFixture {
protected:
    // An image whose screen rectangle is `place`, tagged `tag`.
    Engine::Image& MakeImage(const std::string& tag, Engine::Rect place) {
        Engine::GameObject& object = scene.CreateObject(tag, &canvas.GetTransform());
        object.SetTag(tag);
        auto& layout = object.AddComponent<Engine::RectTransform>();
        // With pivot and anchor both at zero, the position is that of the rectangle's minimum
        // corner, so place reads directly in screen pixels.
        layout.pivot = {0.0f, 0.0f};
        layout.SetAnchoredRect({0.0f, 0.0f}, place.GetMin(), place.GetSize());
        return object.AddComponent<Engine::Image>();
    }

    static std::vector<std::string> Tags(const std::vector<Engine::UiRaycast::Hit>& hits) {
        std::vector<std::string> tags;
        for (const auto& hit : hits) {
            tags.push_back(hit.tag);
        }
        return tags;
    }

    Engine::Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Engine::Canvas>();
};
}  // namespace

TEST_F(PointerUtilities, RaycastMouseReturnsTheSharedListOfWhatIsUnderThePointer) {
    MakeImage("Grid", {0, 0, 500, 500});
    MakeImage("Weapon", {100, 100, 100, 100});
    MovePointer({150, 150});
    const auto& hits = UiHelper::RaycastMouse(scene);
    // Comparing addresses shows that the call hands out the shared list itself and not a copy of
    // it.
    EXPECT_EQ(&hits, &UiHelper::results());
    // Both rectangles hold (150, 150); Weapon was made later, so it lies over Grid and comes
    // first.
    EXPECT_EQ(Tags(hits), (std::vector<std::string>{"Weapon", "Grid"}));
    EXPECT_TRUE(UiHelper::IsOnUi(scene));

    // The next call overwrites the list the first one returned.
    MovePointer({400, 400});
    UiHelper::RaycastMouse(scene);
    EXPECT_EQ(Tags(hits), std::vector<std::string>{"Grid"});

    MovePointer({800, 800});
    EXPECT_TRUE(UiHelper::RaycastMouse(scene).empty());
    EXPECT_FALSE(UiHelper::IsOnUi(scene));
}

TEST_F(PointerUtilities, IsOnUiIgnoresHiddenAndNonTargetElements) {
    // Both images cover the pointer, and each is ruled out by a different flag.
    MakeImage("Hidden", {0, 0, 500, 500}).enabled = false;
    MakeImage("Decoration", {0, 0, 500, 500}).raycastTarget = false;
    MovePointer({100, 100});
    EXPECT_FALSE(UiHelper::IsOnUi(scene));
}

TEST_F(PointerUtilities, InputNormalizedGivesScreenFractionsFromTheLowerLeft) {
    const struct {
        glm::vec2 pixels;
        glm::vec2 expected;
    } cases[] = {
        {{540, 960}, {0.5f, 0.5f}},
        {{0, 0}, {0.0f, 0.0f}},
        {{1080, 1920}, {1.0f, 1.0f}},
        {{270, 1440}, {0.25f, 0.75f}},
    };
    for (const auto& c : cases) {
        MovePointer(c.pixels);
        // Exact comparison works because the expected fractions have exact float values: on a 1080
        // by 1920 screen, 270 / 1080 is 0.25 and 1440 / 1920 is 0.75.
        EXPECT_EQ(InputNormalized::GetMousePos(runtime.GetServices()), c.expected)
            << c.pixels.x << ", " << c.pixels.y;
    }
}

/*
 * Checks the arithmetic that turns anchors, pivot, position and size into pixel rectangles, with y
 * growing upwards from the lower left corner. The tests set the screen size, build a new canvas
 * with elements under it and compare GetScreenRect with fixed figures. They go from single
 * elements to nested and scaled ones, then to the canvas scale factor, and last to a canvas placed
 * in front of a camera. Canvases of earlier passes stay in the scene, so each pass reads the
 * elements it has just made.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using Engine::Canvas;
using Engine::Rect;
using Engine::RectTransform;

namespace {

struct ScreenSize {
    int width;
    int height;
};
// The expected rectangles are picked by index in this list, so another size needs a further entry
// in each of them.
constexpr ScreenSize kScreens[] = {{1080, 1920}, {720, 1280}};

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

}  // namespace

class RectTransformTest : public UiFixture {
protected:
    // Leaves the RectTransform at its defaults, which later tests lean on: 100 by 100, with
    // centred anchors and pivot and no offset.
    RectTransform& Element(Engine::Component& parent) {
        Engine::GameObject& object = scene.CreateObject("Element", &parent.GetTransform());
        return object.AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnEachScreenSize) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected[2];  // one per screen size
    };
    // The size is the anchor span plus sizeDelta, and the pivot lands at its own fraction of that
    // span, moved by the position. For the bottom half of 1080 x 1920, the width is 1080 - 20 =
    // 1060 and the height 960 - 20 = 940. The pivot is at (540, 480), so the lower left corner is
    // (540 - 530, 480 - 470) = (10, 10).
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {{440, 910, 200, 100}, {260, 590, 200, 100}}},
        {"top right corner, inset",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {{970, 1850, 100, 50}, {610, 1210, 100, 50}}},
        {"lower left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {30, 40},
         {50, 60},
         {{30, 40, 50, 60}, {30, 40, 50, 60}}},
        {"bottom half, 10 pixel margin",
         {0, 0},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {{10, 10, 1060, 940}, {10, 10, 700, 620}}},
        {"stretched across, pivot off centre and moved",
         {0, 0.5f},
         {1, 0.5f},
         {0, 1},
         {5, 0},
         {0, 80},
         {{5, 880, 1080, 80}, {5, 560, 720, 80}}},
    };
    for (std::size_t s = 0; s < std::size(kScreens); ++s) {
        runtime.GetServices().GetScreen().SetSize(kScreens[s].width, kScreens[s].height);
        for (const Case& c : cases) {
            Canvas& canvas = MakeCanvas("Canvas");
            RectTransform& element = Element(canvas);
            element.anchorMin = c.anchorMin;
            element.anchorMax = c.anchorMax;
            element.pivot = c.pivot;
            element.anchoredPosition = c.position;
            element.sizeDelta = c.sizeDelta;
            ExpectRect(element.GetScreenRect(), c.expected[s], c.what);
            const Rect local = element.GetRect();
            // GetRect is measured from the pivot: a pivot of 0.5 and a width of 200 start at x =
            // -100.
            EXPECT_NEAR(local.x, -c.pivot.x * local.width, 1e-3f) << c.what;
            EXPECT_NEAR(local.width, c.expected[s].width, 1e-3f) << c.what;
        }
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentAndItsScale) {
    const Rect expectedChild[] = {{120, 1540, 360, 260}, {120, 900, 360, 260}};
    for (std::size_t s = 0; s < std::size(kScreens); ++s) {
        runtime.GetServices().GetScreen().SetSize(kScreens[s].width, kScreens[s].height);
        Canvas& canvas = MakeCanvas("Canvas");
        RectTransform& panel = Element(canvas);  // top-left corner, 100 pixels in
        panel.anchorMin = panel.anchorMax = panel.pivot = {0, 1};
        // On the taller screen the pivot lands at (100, 1820), so the panel covers y from 1520 to
        // 1820 and the child starts at 1520 + 20 = 1540.
        panel.anchoredPosition = {100, -100};
        panel.sizeDelta = {400, 300};
        RectTransform& child = Element(panel);  // fills the panel but for a 20 pixel margin
        child.anchorMin = {0, 0};
        child.anchorMax = {1, 1};
        child.sizeDelta = {-40, -40};
        ExpectRect(child.GetScreenRect(), expectedChild[s], "child");

        // Doubling the panel's scale grows it (and the child) around the panel's pivot.
        panel.GetTransform().SetLocalScale({2, 2, 1});
        const float top = static_cast<float>(kScreens[s].height) - 100;
        ExpectRect(panel.GetScreenRect(), {100, top - 600, 800, 600}, "scaled panel");
        // The margin doubles with the scale: 20 becomes 40, so the child starts at x = 100 + 40
        // and y = top - 600 + 40.
        ExpectRect(child.GetScreenRect(), {140, top - 560, 720, 520}, "child of scaled panel");
    }
}

TEST_F(RectTransformTest, TheCanvasScaleFactorFollowsTheReferenceResolution) {
    struct Case {
        const char* what;
        ScreenSize screen;
        Canvas::ScaleMode mode;
        float match;
        float expectedScale;
    };
    // In the blend, the width ratio 2160 / 1080 = 2 and the height ratio 1920 / 1920 = 1 mix as
    // powers: 2^0.5 * 1^0.5 = 1.41421, where a plain average would give 1.5.
    const Case cases[] = {
        {"half the reference, by width",
         {540, 960},
         Canvas::ScaleMode::ScaleWithScreenSize,
         0,
         0.5f},
        {"wide screen, by height",
         {1080, 1080},
         Canvas::ScaleMode::ScaleWithScreenSize,
         1,
         0.5625f},
        {"blend of 2 and 1", {2160, 1920}, Canvas::ScaleMode::ScaleWithScreenSize, 0.5f, 1.41421f},
        {"constant pixel size", {720, 1280}, Canvas::ScaleMode::ConstantPixelSize, 0, 2.0f},
    };
    for (const Case& c : cases) {
        runtime.GetServices().GetScreen().SetSize(c.screen.width, c.screen.height);
        Canvas& canvas = MakeCanvas("Canvas");
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        // Set in every case, so the cases that scale with the screen also show that this factor is
        // ignored there.
        canvas.constantScaleFactor = 2.0f;
        EXPECT_NEAR(canvas.GetScaleFactor(), c.expectedScale, 1e-4f) << c.what;

        RectTransform& element = Element(canvas);
        element.sizeDelta = {200, 100};
        const float s = c.expectedScale;
        const glm::vec2 centre{c.screen.width / 2.0f, c.screen.height / 2.0f};
        ExpectRect(element.GetScreenRect(),
                   {centre.x - 100 * s, centre.y - 50 * s, 200 * s, 100 * s}, c.what);
        // The local size stays in canvas units, whatever the scale does to the pixels.
        EXPECT_NEAR(element.GetRect().width, 200, 1e-3f) << c.what;
    }
}

TEST_F(RectTransformTest, AWorldCanvasLiesOnAPlaneFillingItsCamerasView) {
    Engine::GameObject& eye = scene.CreateObject("Eye");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.fieldOfView = 90;
    Canvas& canvas = MakeCanvas("World");
    canvas.renderMode = Canvas::RenderMode::WorldCamera;
    canvas.worldCamera = camera;
    canvas.planeDistance = 10;

    // The plane lies 10 ahead of z = -10, so at z = 0. With a view 90 degrees high, its half
    // height is 10 * tan(45°) = 10 and its half width 10 * 1080 / 1920 = 5.625.
    const glm::vec3 centre = canvas.ScreenToWorld({540, 960});
    const glm::vec3 corner = canvas.ScreenToWorld({1080, 1920});
    EXPECT_NEAR(glm::length(centre - glm::vec3(0, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(corner - glm::vec3(5.625f, 10, 0)), 0, 1e-4f);
    ExpectRect(Element(canvas).GetScreenRect(), {490, 910, 100, 100}, "element");
}

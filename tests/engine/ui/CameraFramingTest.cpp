// Framing the designed view above a bottom panel on any screen shape, and the canvas scale that
// keeps the reference resolution on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiFixture.h"
#include "engine/core/Camera.h"
#include "engine/ui/CameraFraming.h"

namespace {

using Engine::CameraFraming;
using Engine::Canvas;

struct Shape {
    const char* what;
    int width;
    int height;
};

constexpr Shape kShapes[] = {
    {"the reference", 1080, 1920},     {"a tall phone", 1080, 2400}, {"a tablet", 1536, 2048},
    {"a landscape window", 1280, 720}, {"a small phone", 390, 844},  {"a square", 1000, 1000},
};

// Where the lens puts a camera-space direction (as tangents off the axis), in pixels.
glm::vec2 ToPixels(CameraFraming::Lens lens, glm::vec2 tangent, glm::vec2 screen, float t) {
    const glm::vec2 ndc{tangent.x / (t * screen.x / screen.y), tangent.y / t};
    return (ndc * lens.zoom + lens.shift + 1.0f) * 0.5f * screen;
}

class CameraFramingTest : public UiFixture {};

}  // namespace

TEST_F(CameraFramingTest, ExpandScalesSoThatTheReferenceAlwaysFits) {
    for (const Shape& s : kShapes) {
        runtime.GetServices().GetScreen().SetSize(s.width, s.height);
        Canvas& canvas = MakeCanvas("Canvas");
        canvas.scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
        canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
        const float expected = std::min(s.width / 1080.0f, s.height / 1920.0f);
        EXPECT_NEAR(canvas.GetScaleFactor(), expected, 1e-5f) << s.what;
        const Engine::Rect rect = canvas.GetRect();
        EXPECT_GE(rect.width, 1080.0f - 0.01f) << s.what;
        EXPECT_GE(rect.height, 1920.0f - 0.01f) << s.what;
    }
}

TEST_F(CameraFramingTest, TheDesignedPictureFillsTheFreeScreenWhole) {
    constexpr float kFov = 60.0f;
    const float t = std::tan(glm::radians(kFov) * 0.5f);
    const glm::vec2 reference{1080.0f, 1920.0f};
    constexpr float kReferenceTop = 570.0f;
    for (const Shape& s : kShapes) {
        const glm::vec2 screen{static_cast<float>(s.width), static_cast<float>(s.height)};
        const float scale = std::min(screen.x / reference.x, screen.y / reference.y);
        const float panelTop = kReferenceTop * scale;
        const CameraFraming::Lens lens =
            CameraFraming::Fit(screen, panelTop, reference, kReferenceTop, kFov);
        const float halfWidth = t * reference.x / reference.y;
        const float bottom = t * (2.0f * kReferenceTop / reference.y - 1.0f);
        const glm::vec2 low = ToPixels(lens, {-halfWidth, bottom}, screen, t);
        const glm::vec2 high = ToPixels(lens, {halfWidth, t}, screen, t);
        // Inside the screen above the panel...
        EXPECT_GE(low.x, -0.01f) << s.what;
        EXPECT_LE(high.x, screen.x + 0.01f) << s.what;
        EXPECT_GE(low.y, panelTop - 0.01f) << s.what;
        EXPECT_LE(high.y, screen.y + 0.01f) << s.what;
        // ...centred, and as large as it fits: it touches both sides or both ends.
        EXPECT_NEAR((low.x + high.x) * 0.5f, screen.x * 0.5f, 0.01f) << s.what;
        EXPECT_NEAR((low.y + high.y) * 0.5f, (panelTop + screen.y) * 0.5f, 0.01f) << s.what;
        const bool fillsWidth = std::abs(high.x - low.x - screen.x) < 0.5f;
        const bool fillsHeight = std::abs(high.y - low.y - (screen.y - panelTop)) < 0.5f;
        EXPECT_TRUE(fillsWidth || fillsHeight) << s.what;
    }
    // The reference shape keeps the plain lens exactly, so that it sees what it always did.
    const CameraFraming::Lens plain =
        CameraFraming::Fit(reference, kReferenceTop, reference, kReferenceTop, kFov);
    EXPECT_EQ(plain.zoom, 1.0f);
    EXPECT_EQ(plain.shift, glm::vec2(0.0f));
}

TEST_F(CameraFramingTest, OddInputsKeepThePlainLens) {
    const glm::vec2 reference{1080.0f, 1920.0f};
    struct Case {
        const char* what;
        glm::vec2 screen;
        float panelTop;
        float fov;
    };
    const Case cases[] = {
        {"no screen", {0.0f, 0.0f}, 100.0f, 60.0f},
        {"a panel over the whole screen", {1280.0f, 720.0f}, 720.0f, 60.0f},
        {"a panel above the screen", {1280.0f, 720.0f}, 5000.0f, 60.0f},
        {"no field of view", {1280.0f, 720.0f}, 200.0f, 0.0f},
        {"a field of view of 180 degrees", {1280.0f, 720.0f}, 200.0f, 180.0f},
    };
    for (const Case& c : cases) {
        const CameraFraming::Lens lens =
            CameraFraming::Fit(c.screen, c.panelTop, reference, c.panelTop, c.fov);
        EXPECT_EQ(lens.zoom, 1.0f) << c.what;
        EXPECT_EQ(lens.shift, glm::vec2(0.0f)) << c.what;
    }
}

TEST_F(CameraFramingTest, TheComponentSetsTheLensThatRaysAndPointsFollow) {
    // Taller than the reference: the canvas keeps its scale and the picture must keep its width.
    runtime.GetServices().GetScreen().SetSize(1080, 2400);
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
    Engine::GameObject& panelObject = scene.CreateObject("Panel", &canvas.GetTransform());
    auto& panel = panelObject.AddComponent<Engine::RectTransform>();
    panel.SetAnchoredRect({0.5f, 0.0f}, {0.0f, 300.0f}, {1040.0f, 540.0f});
    Engine::GameObject& eye = scene.CreateObject("Camera");
    auto& camera = eye.AddComponent<Engine::Camera>();
    auto& framing = eye.AddComponent<CameraFraming>();
    framing.panel = panel;
    runtime.Step(1.0f / 60.0f);
    EXPECT_NEAR(camera.lensZoom, 1920.0f / 2400.0f, 1e-4f) << "as wide as on the reference";
    EXPECT_NEAR(camera.lensShift.x, 0.0f, 1e-4f);

    // A point projects where a ray from that pixel passes through it.
    for (const glm::vec3 world :
         {glm::vec3(0, 0, 10), glm::vec3(3, -2, 12), glm::vec3(-4, 5, 30)}) {
        const glm::vec3 at = camera.WorldToScreenPoint(world);
        const Engine::Ray ray = camera.ScreenPointToRay(glm::vec2(at));
        EXPECT_GT(glm::dot(glm::normalize(world - ray.origin), ray.direction), 0.999999f);
        const glm::vec3 back = camera.ScreenToWorldPoint(at);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    }
    // The matrix the renderer draws with puts the point on the same pixel.
    const glm::mat4 clip = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    const glm::vec4 p = clip * glm::vec4(0, 0, 10, 1);
    const glm::vec3 at = camera.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR((p.x / p.w + 1.0f) * 0.5f * 1080.0f, at.x, 0.01f);
    EXPECT_NEAR((p.y / p.w + 1.0f) * 0.5f * 2400.0f, at.y, 0.01f);

    // Back on the reference shape the lens is plain again.
    runtime.GetServices().GetScreen().SetSize(1080, 1920);
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(camera.lensZoom, 1.0f);
    EXPECT_EQ(camera.lensShift, glm::vec2(0.0f));
}

/*
 * Checks which UI targets lie under a screen point and in what order they are reported. The tests
 * build canvases and elements, ask RaycastAll about a point and compare tags, which TagsAt takes
 * from the hits without reordering them. Between canvases, the kind of canvas, the sorting order
 * or the place in the hierarchy decides; within one canvas, children and later siblings cover what
 * came before them. No step of the runtime is run, so a change to the scene has to count at the
 * very next query.
 */
#include "engine/ui/UiRaycast.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Engine::Canvas;
using Engine::Image;
using Engine::Text;
using Engine::UiRaycast;

namespace {

std::vector<std::string> TagsAt(const Engine::Scene& scene, glm::vec2 point) {
    std::vector<std::string> tags;
    for (const UiRaycast::Hit& hit : UiRaycast::RaycastAll(scene, point)) {
        tags.push_back(hit.tag);
    }
    return tags;
}

using Tags = std::vector<std::string>;

}  // namespace

class UiRaycastTest : public UiFixture {};

TEST_F(UiRaycastTest, ReturnsOverlappingImagesFrontmostFirstWithTheirObjectsAndTags) {
    // The front canvas comes first in the hierarchy: its sorting order still puts it in front.
    Canvas& front = MakeCanvas("Front", 5);
    Canvas& back = MakeCanvas("Back", 0);
    auto& top = MakeElement<Image>("Top", front, {100, 100, 200, 200}, "TopTag");
    auto& bottom = MakeElement<Image>("Bottom", back, {0, 0, 300, 300}, "BottomTag");
    // Made after Bottom on the same canvas, so it covers Bottom. A Text is a target just as an
    // Image is.
    auto& middle = MakeElement<Text>("Middle", back, {50, 50, 300, 300}, "MiddleTag");

    const auto hits = UiRaycast::RaycastAll(scene, {150, 150});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject, Engine::Handle(top.GetGameObject()));
    EXPECT_EQ(hits[1].gameObject, Engine::Handle(middle.GetGameObject()));
    EXPECT_EQ(hits[2].gameObject, Engine::Handle(bottom.GetGameObject()));
    EXPECT_EQ(TagsAt(scene, {150, 150}), (Tags{"TopTag", "MiddleTag", "BottomTag"}));

    // Bottom covers 0 to 300 and Middle 50 to 350 on both axes, so 20 meets just the first and 320
    // just the second.
    EXPECT_EQ(TagsAt(scene, {20, 20}), (Tags{"BottomTag"}));
    EXPECT_EQ(TagsAt(scene, {320, 320}), (Tags{"MiddleTag"}));
    EXPECT_EQ(TagsAt(scene, {900, 900}), Tags{});
}

TEST_F(UiRaycastTest, ChildrenAreInFrontOfTheirParentsAndOverlaysOfCameraCanvases) {
    Engine::GameObject& eye = scene.CreateObject("Eye");
    auto& camera = eye.AddComponent<Engine::Camera>();
    Canvas& overlay = MakeCanvas("Overlay");
    Canvas& world = MakeCanvas("World");
    world.renderMode = Canvas::RenderMode::WorldCamera;
    world.worldCamera = camera;
    auto& panel = MakeElement<Image>("Panel", overlay, {0, 0, 400, 400}, "Panel");
    MakeElement<Image>("Icon", panel, {10, 10, 50, 50}, "Icon");
    // Both canvases have sorting order 0, so Sign comes last because its canvas belongs to a
    // camera.
    MakeElement<Image>("Sign", world, {0, 0, 400, 400}, "Sign");

    EXPECT_EQ(TagsAt(scene, {20, 20}), (Tags{"Icon", "Panel", "Sign"}));

    // Without its camera the world canvas is an overlay, later in the hierarchy.
    scene.Destroy(eye);
    EXPECT_EQ(TagsAt(scene, {20, 20}), (Tags{"Sign", "Icon", "Panel"}));
}

TEST_F(UiRaycastTest, SkipsTargetsThatAreHiddenOrNotTargets) {
    struct Case {
        const char* what;
        std::function<void(Canvas&, Engine::GameObject& panel, Image& image)> change;
    };
    const Case cases[] = {
        {"image disabled", [](Canvas&, auto&, Image& i) { i.enabled = false; }},
        {"not a ray-cast target", [](Canvas&, auto&, Image& i) { i.raycastTarget = false; }},
        {"object inactive", [](Canvas&, auto&, Image& i) { i.GetGameObject().SetActive(false); }},
        {"parent inactive", [](Canvas&, auto& panel, Image&) { panel.SetActive(false); }},
        {"canvas disabled", [](Canvas& c, auto&, Image&) { c.enabled = false; }},
        {"object destroyed",
         [](Canvas&, auto&, Image& i) { i.GetScene().Destroy(i.GetGameObject()); }},
        {"no longer under a canvas",
         [](Canvas&, auto&, Image& i) { i.GetTransform().SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        // A new runtime for each case keeps one change from hiding the effect of the next. It gets
        // no SetSize call, so the point (540, 960) relies on its default screen size.
        Engine::Runtime run;
        Engine::Scene& own = run.OpenEmptyScene();
        Engine::GameObject& root = own.CreateObject("Canvas");
        auto& canvas = root.AddComponent<Canvas>();
        Engine::GameObject& panel = own.CreateObject("Panel", &root.GetTransform());
        panel.AddComponent<Engine::RectTransform>();  // 100 x 100 around the screen's centre
        Engine::GameObject& target = own.CreateObject("Target", &panel.GetTransform());
        target.SetTag("Target");
        target.AddComponent<Engine::RectTransform>();
        auto& image = target.AddComponent<Image>();
        // Shows that the target is hit before the change; without this, an empty answer afterwards
        // would prove nothing. The panel has no graphic of its own, so it adds no tag.
        ASSERT_EQ(TagsAt(own, {540, 960}), (Tags{"Target"})) << c.what;

        // One of the changes destroys the target, so the image must not be used after this call.
        c.change(canvas, panel, image);
        EXPECT_EQ(TagsAt(own, {540, 960}), Tags{}) << c.what;
    }
}

/*
 * Draws small scenes into a hidden window and judges the result by the colours of the pixels read
 * back. The fixture sets up video, window, renderer and a scene with a camera and a sky; a test
 * adds objects, draws and samples points whose place follows from the layout. Drawing directly
 * skips the frame's UI pass, so the tests of labels register a render subsystem and step the
 * runtime instead. The remaining tests cover text layout and the refusal to write screenshots to
 * unusable paths. Rows of a picture count from the bottom.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gles/RenderError.h"
#include "engine/gles/RenderSubsystem.h"
#include "engine/gles/Renderer.h"
#include "engine/gles/Screenshot.h"
#include "engine/gles/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visuals/CharacterModel.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/SkyRenderer.h"
#include "engine/visuals/SpriteRenderer.h"
#include "engine/window/DriverPin.h"
#include "engine/window/RenderWindow.h"
#include "engine/window/SdlVideo.h"

namespace Engine {
namespace {

// The sampled positions in the tests rest on this size: the middle of the picture is (100, 160).
constexpr glm::ivec2 kSize{200, 320};
const glm::vec4 kSkyTop{0.1f, 0.2f, 0.8f, 1.0f};
const glm::vec4 kSkyBottom{0.9f, 0.8f, 0.3f, 1.0f};

::testing::AssertionResult Near(Picture::Pixel pixel, glm::vec4 expected, int tolerance = 6) {
    // Colours from 0 to 1 are scaled to bytes and rounded: 0.8 becomes 204, so with a tolerance of
    // 6 a channel passes from 198 to 210. Each of the three channels must pass by itself, and
    // alpha is not compared.
    const glm::ivec3 want = glm::ivec3(glm::round(glm::vec3(expected) * 255.0f));
    const glm::ivec3 got(pixel.r, pixel.g, pixel.b);
    if (glm::all(glm::lessThanEqual(glm::abs(got - want), glm::ivec3(tolerance)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << got.r << ", " << got.g << ", " << got.b << ") is not near (" << want.r
           << ", " << want.g << ", " << want.b << ")";
}

// The wider default tolerance also takes in pixels that shading or smoothed edges have moved away
// from the pure colour.
int CountNear(const Picture& shot, glm::vec4 color, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < shot.GetHeight(); ++y) {
        for (int x = 0; x < shot.GetWidth(); ++x) {
            if (Near(shot.GetPixel(x, y), color, tolerance)) {
                ++count;
            }
        }
    }
    return count;
}

// Asks for a label in every frame's immediate-mode UI pass.
class LabelAsker : public Behaviour {
public:
    void OnGui() override {
        // A label lasts for the frame that asked for it, so it is asked for again on each call.
        GetServices().Get<Engine::Gui>().Label({20.0f, 150.0f, 160.0f, 40.0f}, "SCORE 42");
    }
};

// Draws small scenes offscreen, as a phone-shaped window would show them.
class Renderer : public ::testing::Test {
protected:
    void SetUp() override {
        // The drawing runs without a display; a machine that cannot do that fails here, loudly.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The driver has to be chosen before video starts, and video has to run before a window
        // can be made. The last argument of setenv, 0, keeps a driver that the environment already
        // names.
        video.emplace();
        RenderWindow::Options options;
        options.size = kSize;
        options.hidden = true;
        options.vsync = false;
        window = std::make_unique<RenderWindow>(options);
        // The full name is needed because the fixture, also called Renderer, hides the engine's
        // class here. The renderer is made after the window, whose drawing context it works in.
        renderer = std::make_unique<Engine::Renderer>();
        PinLoadedLibraries();
        // The UI is laid out for the screen's size, so it has to agree with the window for
        // rectangles to land on the pixels the tests sample.
        runtime.GetServices().GetScreen().SetSize(kSize.x, kSize.y);
        scene = &runtime.OpenEmptyScene("Drawing");

        GameObject& camera = scene->CreateObject("Main Camera");
        camera.SetTag(Camera::kMainCameraTag);
        // Ten units back along z, the camera sees an object left at the origin in the middle of
        // the picture.
        camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<Camera>();
        auto& sky = scene->CreateObject("Sky").AddComponent<SkyRenderer>();
        sky.gradient.top = kSkyTop;
        sky.gradient.bottom = kSkyBottom;
        sky.fog = false;
    }

    Picture Draw() {
        // Draws the scene as it stands, without stepping the runtime: no time passes between two
        // calls, and behaviours get no UI pass. Drawing and reading use the same size, so the
        // picture covers the whole window.
        renderer->Render(*scene, window->GetDrawableSize());
        return Screenshot::Read(window->GetDrawableSize());
    }

    Image& AddImage(glm::vec2 position, glm::vec2 size, glm::vec4 color) {
        // The first image makes the canvas, and later ones become its children in the order of the
        // calls, which decides what covers what.
        if (canvas == nullptr) {
            canvas = &scene->CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
        }
        GameObject& object = scene->CreateObject("Image", &canvas->GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        // With anchor and pivot at the lower left, `position` is the rectangle's lower left corner
        // in pixels: (20, 20) with size 160 x 40 covers x from 20 to 179 and y from 20 to 59.
        rect.SetAnchoredRect({0.0f, 0.0f}, position, size);
        rect.pivot = {0.0f, 0.0f};
        auto& image = object.AddComponent<Image>();
        image.color = color;
        return image;
    }

    // The order of these members matters, as they are destroyed from last to first: the runtime
    // goes before the renderer that its subsystem may refer to, then the window, and video last.
    std::optional<SdlVideo> video;
    std::unique_ptr<RenderWindow> window;
    std::unique_ptr<Engine::Renderer> renderer;
    Runtime runtime;
    Scene* scene = nullptr;
    // Null until AddImage is first called; a test that needs the canvas for something else has to
    // add an image first.
    GameObject* canvas = nullptr;
};

TEST_F(Renderer, DrawsTheSkyGradientTopAndBottom) {
    const Picture shot = Draw();
    EXPECT_TRUE(Near(shot.GetPixel(kSize.x / 2, kSize.y - 1), kSkyTop));
    EXPECT_TRUE(Near(shot.GetPixel(kSize.x / 2, 0), kSkyBottom));
    // Halfway up, the gradient is the mean of both ends, (0.5, 0.5, 0.55).
    EXPECT_TRUE(Near(shot.GetPixel(10, kSize.y / 2), (kSkyTop + kSkyBottom) * 0.5f));
}

TEST_F(Renderer, DrawsAnObjectInItsColourWhereItStands) {
    GameObject& box = scene->CreateObject("Box");
    box.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto& mesh = box.AddComponent<MeshRenderer>();
    mesh.mesh = MeshKind::Box;
    mesh.GetMaterial().color = {0.9f, 0.1f, 0.1f, 1.0f};

    const Picture shot = Draw();
    const Picture::Pixel middle = shot.GetPixel(kSize.x / 2, kSize.y / 2);
    // The limits leave room for shading: unshaded, the box would have a red of 230 and a green and
    // blue of 26.
    EXPECT_GT(middle.r, 150);
    EXPECT_LT(middle.g, 60);
    EXPECT_LT(middle.b, 60);
    // Beside the box, the sky still shows.
    EXPECT_TRUE(Near(shot.GetPixel(5, kSize.y / 2), (kSkyTop + kSkyBottom) * 0.5f, 8));
}

TEST_F(Renderer, DrawsNothingOfAnObjectThatIsInactive) {
    GameObject& box = scene->CreateObject("Box");
    box.GetTransform().SetLocalScale(glm::vec3(2.0f));
    box.AddComponent<MeshRenderer>().GetMaterial().color = {0.9f, 0.1f, 0.1f, 1.0f};
    // The same box shows red in the middle when active, so finding the sky there proves it was
    // left out.
    box.SetActive(false);

    const Picture shot = Draw();
    EXPECT_TRUE(Near(shot.GetPixel(kSize.x / 2, kSize.y / 2), (kSkyTop + kSkyBottom) * 0.5f, 8));
}

TEST_F(Renderer, ShowsAnImagesFillAmountAsTheFilledShareOfItsRectangle) {
    AddImage({20.0f, 20.0f}, {160.0f, 40.0f}, {0.0f, 1.0f, 0.0f, 1.0f}).SetFillAmount(0.25f);

    const Picture shot = Draw();
    int filled = 0;
    // Row 40 runs through the image, which is 160 pixels wide; a quarter of that is 40 filled
    // pixels, x from 20 to 59. The margin of 2 allows for a blended edge.
    for (int x = 20; x < 180; ++x) {
        const Picture::Pixel p = shot.GetPixel(x, 40);
        if (p.g > 200 && p.r < 60 && p.b < 60) {
            ++filled;
        }
    }
    EXPECT_NEAR(filled, 40, 2);
    EXPECT_GT(shot.GetPixel(25, 40).g, 200);
    EXPECT_LT(shot.GetPixel(175, 40).g, 200);
}

TEST_F(Renderer, ShowsARadialFillAsASweepFromItsOrigin) {
    // The image's centre is (100, 160), so the points sampled below, 30 pixels off it on both
    // axes, each lie well inside one quarter.
    Image& image = AddImage({40.0f, 100.0f}, {120.0f, 120.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::FillOrigin::Top;
    image.SetFillAmount(0.25f);

    const Picture shot = Draw();
    // A quarter turn clockwise from the top covers the upper right quarter only.
    EXPECT_TRUE(Near(shot.GetPixel(130, 190), glm::vec4(0, 0, 0, 1)));
    EXPECT_FALSE(Near(shot.GetPixel(70, 190), glm::vec4(0, 0, 0, 1)));
    EXPECT_FALSE(Near(shot.GetPixel(130, 130), glm::vec4(0, 0, 0, 1)));
}

TEST_F(Renderer, DrawsLaterUiElementsOverEarlierOnes) {
    AddImage({20.0f, 20.0f}, {100.0f, 100.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    AddImage({60.0f, 60.0f}, {100.0f, 100.0f}, {0.0f, 0.0f, 1.0f, 1.0f});

    const Picture shot = Draw();
    // (40, 40) lies in the first image alone, while (90, 90) lies in both, where the second must
    // win.
    EXPECT_TRUE(Near(shot.GetPixel(40, 40), {1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(shot.GetPixel(90, 90), {0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(Renderer, WritesTheScreenshotAsAPngTopRowFirst) {
    const Picture shot = Draw();
    const auto file = std::filesystem::temp_directory_path() / "wallsmash-render-test.png";
    // Saving turns the rows round and loading turns them back, so the top of the sky must be in
    // the last row again. Had one of the two not done so, the colours would be swapped.
    Screenshot::SavePng(shot, file);
    const Picture loaded = Picture::Load(file);
    std::filesystem::remove(file);
    ASSERT_EQ(loaded.GetSize(), shot.GetSize());
    EXPECT_TRUE(Near(loaded.GetPixel(kSize.x / 2, kSize.y - 1), kSkyTop));
    EXPECT_TRUE(Near(loaded.GetPixel(kSize.x / 2, 0), kSkyBottom));
}

TEST_F(Renderer, AnUnusableFontIsAnErrorNamingItAndTheDefaultFontIsUsed) {
    const auto file = std::filesystem::temp_directory_path() / "wallsmash-render-test-font.ttf";
    // The temporary stream is closed at the end of the statement, so the five bytes are on disk
    // before the font is opened.
    std::ofstream(file, std::ios::binary) << "hello";
    // The capture has to exist before the renderer is made, since the error is logged during its
    // construction.
    LogCapture log;
    Engine::Renderer withBadFont(file);
    std::filesystem::remove(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "font '" + file.string() +
                                                  "' cannot be used: it is too short to be a "
                                                  "font; the default font is used instead"));
    // The default font draws the label.
    scene->CreateObject("Asker").AddComponent<LabelAsker>();
    // The subsystem draws with the renderer that was given the bad font, not with the fixture's
    // own, so white pixels prove that its replacement font works.
    runtime.AddSubsystem<RenderSubsystem>(withBadFont,
                                          [this] { return window->GetDrawableSize(); });
    runtime.Step(1.0f / 60.0f);
    EXPECT_GT(CountNear(Screenshot::Read(window->GetDrawableSize()), glm::vec4(1.0f), 30), 100);
}

TEST_F(Renderer, LaysOutATextOnlyWhenItsTextSizeOrWidthChanges) {
    AddImage({0.0f, 0.0f}, {10.0f, 10.0f}, glm::vec4(1.0f));  // makes the canvas
    GameObject& object = scene->CreateObject("Text", &canvas->GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredRect({0.0f, 0.0f}, {10.0f, 200.0f}, {180.0f, 100.0f});
    rect.pivot = {0.0f, 0.0f};
    auto& text = object.AddComponent<Text>();
    text.text = "SCORE 42";
    text.color = glm::vec4(1.0f);
    struct Step {
        const char* change;
        std::function<void()> make;
        int layouts;
    };
    const Step steps[] = {
        {"the first frame", [] {}, 1},
        {"nothing", [] {}, 0},
        {"nothing again", [] {}, 0},
        {"the text", [&] { text.text = "SCORE 43"; }, 1},
        {"the size", [&] { text.fontSize = 20.0f; }, 1},
        {"the colour",
         [&] {
             text.color = {1.0f, 0.0f, 0.0f, 1.0f};
         },
         0},
        {"the width", [&] { rect.sizeDelta.x = 120.0f; }, 1},
        {"the place", [&] { rect.anchoredPosition.y += 10.0f; }, 0},
    };
    // The steps build on each other: each change is made to the text as the step before left it.
    // The count covers the last frame alone, so an unchanged text gives 0. Colour and place do not
    // affect where lines break, and so cost no new layout.
    for (const Step& step : steps) {
        step.make();
        (void)Draw();
        EXPECT_EQ(renderer->GetStats().textLayouts, step.layouts) << "after " << step.change;
    }
}

TEST_F(Renderer, WrapsTextAtSpacesToItsWidthAndStartsALineAfterEachBreak) {
    const Font font = Font::Open({});
    const float size = 20.0f;
    auto width = [&](std::u32string_view line) { return font.Measure(line, size); };
    // Half a pixel more than "one two" needs: the first two words fit and the third does not. The
    // space at the break belongs to neither line.
    const TextLayout one = TextLayout::Make("one two three", font, size, width(U"one two") + 0.5f);
    ASSERT_EQ(one.lines.size(), 2u);
    EXPECT_EQ(one.lines[0].text, U"one two");
    EXPECT_EQ(one.lines[1].text, U"three");
    EXPECT_EQ(one.lines[0].width, width(U"one two"));
    EXPECT_EQ(one.lines[1].width, width(U"three"));

    // No word fits into a width of 1, so the lines come from the break after "wide" and from the
    // space between the other two words.
    const TextLayout narrow = TextLayout::Make("wide\nno room", font, size, 1.0f);
    ASSERT_EQ(narrow.lines.size(), 3u);
    EXPECT_EQ(narrow.lines[0].text, U"wide");  // a word too wide keeps a line of its own
    EXPECT_EQ(narrow.lines[1].text, U"no");
    EXPECT_EQ(narrow.lines[2].text, U"room");

    // A long text on one line is laid out in one pass over it, its width that of the whole.
    std::string many;
    std::u32string expected;
    for (int i = 0; i < 2000; ++i) {
        many += i == 0 ? "ab" : " ab";
        expected += i == 0 ? U"ab" : U" ab";
    }
    // The 2000 words and the spaces between them make 5999 characters, and the width given is far
    // more than they need.
    const TextLayout wide = TextLayout::Make(many, font, size, 1e9f);
    ASSERT_EQ(wide.lines.size(), 1u);
    EXPECT_EQ(wide.lines[0].text, expected);
    EXPECT_EQ(wide.lines[0].width, width(expected));
}

TEST(Screenshot, IntoAMissingFolderFailsNamingTheFileAndMakesNoFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "wallsmash-render-test-missing";
    // Removes what an earlier run may have left, since a folder that already exists would let the
    // screenshot be written.
    std::filesystem::remove_all(folder);
    const auto file = folder / "shot.png";
    try {
        Screenshot::SavePng(Picture(2, 2), file);
        // Reached when nothing was thrown; without it the test would pass although the file had
        // been written.
        ADD_FAILURE() << "the screenshot was written";
    } catch (const RenderError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(Renderer, DrawsABotInItsColoursAndPosesItByItsState) {
    GameObject& bot = scene->CreateObject("Bot");
    bot.GetTransform().SetLocalPosition({0.0f, -1.5f, 0.0f});
    // Turned half round, the figure faces the camera, which looks along the forward axis from
    // behind the origin.
    bot.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    auto& model = bot.AddComponent<CharacterModel>();
    model.bodyColor = {1.0f, 0.0f, 0.0f, 1.0f};
    model.height = 3.0f;
    auto& animator = bot.AddComponent<Animator>();

    const Picture standing = Draw();
    // Both pictures are drawn without a step between them, so this value is all that differs.
    animator.SetFloat("State", 0.8f);
    const Picture celebrating = Draw();

    // The tolerance of 80 is for shading: it takes a red from 124 up with a green and blue of 106
    // at most.
    EXPECT_GT(CountNear(standing, {0.8f, 0.1f, 0.1f, 1.0f}, 80), 200);
    int changed = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            // The second picture's pixel is scaled back to 0 to 1, as Near expects. A pixel counts
            // as changed when one of its channels differs by more than 30.
            if (!Near(standing.GetPixel(x, y),
                      glm::vec4(glm::vec3(celebrating.GetPixel(x, y)) / 255.0f, 1.0f), 30)) {
                ++changed;
            }
        }
    }
    // Arms up and a jump move a good part of the figure.
    EXPECT_GT(changed, 300);
}

TEST_F(Renderer, DrawsAWorldSpriteFilledFromTheLeft) {
    GameObject& bar = scene->CreateObject("Bar");
    auto& sprite = bar.AddComponent<SpriteRenderer>();
    sprite.color = {0.0f, 1.0f, 0.0f, 1.0f};
    sprite.size = {6.0f, 1.0f};
    sprite.fillAmount = 0.5f;

    const Picture shot = Draw();
    // The bar is centred, so its filled half ends at the middle column, x = 100; the samples lie
    // 20 pixels to either side, at 80 and 120.
    EXPECT_TRUE(Near(shot.GetPixel(kSize.x / 2 - 20, kSize.y / 2), {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(Near(shot.GetPixel(kSize.x / 2 + 20, kSize.y / 2), {0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(Renderer, DrawsTheLabelsAskedForInTheFramesUiPass) {
    scene->CreateObject("Asker").AddComponent<LabelAsker>();
    runtime.AddSubsystem<RenderSubsystem>(*renderer, [this] { return window->GetDrawableSize(); });
    // Drawn before the step, when no label has been asked for yet: finding no white here proves
    // that the white counted below comes from the label.
    const Picture before = Draw();
    runtime.Step(1.0f / 60.0f);
    const Picture shot = Screenshot::Read(window->GetDrawableSize());

    int white = 0;
    for (int y = 150; y < 190; ++y) {
        for (int x = 20; x < 180; ++x) {
            if (Near(shot.GetPixel(x, y), glm::vec4(1.0f), 30)) {
                ++white;
            }
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_EQ(CountNear(before, glm::vec4(1.0f), 30), 0);
}

TEST(Screenshot, OntoALinkFailsSayingSoAndLeavesWhatItLeadsToAlone) {
    // The process number keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("wallsmash-render-test-link-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "victim.txt") << "mine";
    std::filesystem::create_symlink(folder / "victim.txt", folder / "shot.png");
    // This link leads to nothing. A check for an existing file follows links and would report the
    // path as free, and writing through it would create missing.png.
    std::filesystem::create_symlink(folder / "missing.png", folder / "dangling.png");
    for (const char* name : {"shot.png", "dangling.png"}) {
        SCOPED_TRACE(name);
        try {
            Screenshot::SavePng(Picture(2, 2), folder / name);
            ADD_FAILURE() << "the screenshot was written";
        } catch (const RenderError& error) {
            EXPECT_NE(
                std::string(error.what()).find((folder / name).string() + "': a symbolic link"),
                std::string::npos)
                << error.what();
        }
    }
    // The link's target must keep its text, and the target of the dangling link must not have come
    // into being.
    std::ifstream in(folder / "victim.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "mine");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.png"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine

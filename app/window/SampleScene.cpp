/*
 * Builds scenes in plain code by creating objects and attaching components, with colours and sizes
 * written in place. BuildSampleScene lays down the world first, wall included, then adds bots, UI
 * and a frame-rate label as its options ask. BuildBotLineup makes a smaller scene of its own and
 * shares the bot, solid and colour helpers. UI shapes get their rounded corners from
 * RoundedPicture, which computes the pixels, so no image file is named here. Nothing is kept
 * between calls: what is built hangs on the scene passed in.
 */
#include "app/window/SampleScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/window/FrameRateLabel.h"
#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/visuals/CharacterModel.h"
#include "engine/visuals/DirectionalLight.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/SkyRenderer.h"
#include "engine/visuals/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Wallsmash {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1; bits above the low 24 are masked away, so opacity
// comes from `alpha` alone. For example 0xFF922B gives 255/255, 146/255 and 43/255, about (1.0,
// 0.573, 0.169).
glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
}

// Makes a new material at each call. To share one among objects, call this once and pass the same
// pointer to several Solid calls, as the trees and the wall's rows do.
std::shared_ptr<Engine::Material> MakeMaterial(const std::string& name, glm::vec4 color,
                                               float smoothness = 0.25f) {
    auto material = std::make_shared<Engine::Material>(name);
    material->color = color;
    material->SetFloat("Smoothness", smoothness);
    return material;
}

// Position and scale are local, so with a parent they are relative to it. The material is held by
// shared pointer: changing it later changes each object that was given the same one.
Engine::GameObject& Solid(Engine::Scene& scene, const std::string& name, Engine::MeshKind mesh,
                          glm::vec3 position, glm::vec3 scale,
                          std::shared_ptr<Engine::Material> material,
                          Engine::Transform* parent = nullptr) {
    Engine::GameObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.sharedMaterial = std::move(material);
    return object;
}

// Pieces are children of the "Wall" object and are placed around its origin, so moving that one
// object moves the whole wall.
void AddWall(Engine::Scene& scene, const SampleSceneOptions& options) {
    const std::array<std::uint32_t, 6> palette{0xFF6B6B, 0xFFA94D, 0xFFD43B,
                                               0x69DB7C, 0x4DABF7, 0x9775FA};
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        materials.push_back(MakeMaterial("Piece" + std::to_string(i), Hex(palette[i]), 0.45f));
    }
    Engine::GameObject& wall = scene.CreateObject("Wall");
    const glm::vec3 piece(0.8f, 0.45f, 0.5f);
    const float gap = 0.04f;
    const float width = static_cast<float>(options.columns) * (piece.x + gap);
    wall.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    for (int row = 0; row < options.rows; ++row) {
        // Every other row shifts by half a piece, as bricks are laid.
        const float shift = (row % 2 == 0) ? 0.0f : (piece.x + gap) * 0.5f;
        for (int column = 0; column < options.columns; ++column) {
            // The last term takes back half of the odd rows' shift, so that the two kinds of row
            // together stay centred. With 10 columns the step is 0.84 and the width 8.4: even rows
            // run from -3.99 to 3.57, odd rows from -3.57 to 3.99.
            const float x = -width * 0.5f + (static_cast<float>(column) + 0.5f) * (piece.x + gap) +
                            shift - (piece.x + gap) * 0.25f;
            // Half a piece is added so that the bottom row stands on y = 0. Row 11 has its centre
            // at 0.225 + 11 * 0.49 = 5.615 and its top at 5.84.
            const float y = piece.y * 0.5f + static_cast<float>(row) * (piece.y + gap);
            // Two rows share a colour: rows 0 and 1 take the first, rows 10 and 11 the sixth, and
            // row 12 would start again at the first. However many pieces there are, they share
            // these six materials.
            const auto& material = materials[static_cast<std::size_t>(row / 2) % materials.size()];
            Solid(scene, "Piece", Engine::MeshKind::Box, {x, y, 0.0f}, piece, material,
                  &wall.GetTransform());
        }
    }
}

void AddWorld(Engine::Scene& scene, const SampleSceneOptions& options) {
    Engine::GameObject& camera = scene.CreateObject("Main Engine::Camera");
    camera.SetTag(Engine::Camera::kMainCameraTag);
    camera.GetTransform().SetLocalPosition({0.0f, 6.0f, -11.5f});
    // Aimed after the position is set, since the direction depends on where the camera stands.
    camera.GetTransform().LookAt({0.0f, 0.2f, 6.0f});
    auto& cam = camera.AddComponent<Engine::Camera>();
    cam.fieldOfView = 62.0f;
    cam.farClipPlane = 200.0f;

    Engine::GameObject& environment = scene.CreateObject("Environment");
    auto& sky = environment.AddComponent<Engine::SkyRenderer>();
    sky.gradient.top = Hex(0x3D7BEA);
    sky.gradient.bottom = Hex(0xCFE6FF);
    // The same colour as the bottom of the sky, so that far things fade into the horizon. The
    // wall's foot is about 17.6 units from the camera, nearer than the fog's start at 22, while
    // the last trees are about 30 away and already a little faded.
    sky.fogColor = Hex(0xCFE6FF, 0.85f);
    sky.fogStart = 22.0f;
    sky.fogEnd = 70.0f;

    Engine::GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({48.0f, -30.0f, 0.0f});
    sun.AddComponent<Engine::DirectionalLight>().intensity = 0.85f;

    Solid(scene, "Ground", Engine::MeshKind::Plane, {0.0f, 0.0f, 10.0f}, {10.0f, 1.0f, 10.0f},
          MakeMaterial("Grass", Hex(0x7BC96F), 0.05f));
    // At a thickness of 0.1 around y = -0.045 the top face lies at 0.005, just above the ground
    // plane at 0. At the same height the two surfaces would flicker through each other.
    Solid(scene, "Arena", Engine::MeshKind::Box, {0.0f, -0.045f, 2.0f}, {10.5f, 0.1f, 9.0f},
          MakeMaterial("Sand", Hex(0xF2D7A6), 0.05f));
    // Trees at the sides, to give the field depth.
    auto trunk = MakeMaterial("Trunk", Hex(0x8D5A3B), 0.1f);
    auto leaves = MakeMaterial("Leaves", Hex(0x3FAE5A), 0.15f);
    // Trees come in left and right pairs: i / 2 sets the depth and i % 3 pushes a tree outward by
    // 0 to 2 units, so the lines look uneven. Tree 5, for example, stands on the right at x = 9.5,
    // z = 12.
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float z = 1.0f + static_cast<float>(i / 2) * 5.5f;
        const float x = side * (7.5f + static_cast<float>(i % 3));
        Solid(scene, "Trunk", Engine::MeshKind::Cylinder, {x, 0.8f, z}, {0.35f, 0.8f, 0.35f},
              trunk);
        Solid(scene, "Leaves", Engine::MeshKind::Sphere, {x, 2.3f, z}, {2.2f, 2.4f, 2.2f}, leaves);
    }
    AddWall(scene, options);

    // The wall's strength, as a bar above it.
    const float top = static_cast<float>(options.rows) * 0.49f + 0.6f;
    // The 0.49 in `top` is AddWall's row step, 0.45 for a piece plus 0.04 for the gap, and must
    // change with them. Twelve rows put the bar at 6.48, clear of the wall's top at 5.84.
    Engine::GameObject& back = scene.CreateObject("Wall Bar");
    back.GetTransform().SetLocalPosition({0.0f, top, 5.0f});
    auto& backSprite = back.AddComponent<Engine::SpriteRenderer>();
    backSprite.color = Hex(0x1F2233, 0.75f);
    backSprite.size = {4.2f, 0.42f};
    Engine::GameObject& fill = scene.CreateObject("Wall Bar Fill");
    // The camera looks from negative z, so 4.98 is slightly nearer to it than the backing at 5.0.
    // The smaller size leaves a dark border of 0.1 at the ends and 0.07 above and below.
    fill.GetTransform().SetLocalPosition({0.0f, top, 4.98f});
    auto& fillSprite = fill.AddComponent<Engine::SpriteRenderer>();
    fillSprite.color = Hex(0x51CF66);
    fillSprite.size = {4.0f, 0.28f};
    fillSprite.fillAmount = 0.7f;
    fillSprite.sortingOrder = 1;
}

// `yaw` is in degrees about the vertical axis. `state` is written once to the animator's "State"
// parameter, which picks the pose; the table in BuildBotLineup lists the values in use.
void AddBot(Engine::Scene& scene, glm::vec3 position, float yaw, float state, glm::vec4 body,
            glm::vec4 accent) {
    Engine::GameObject& bot = scene.CreateObject("Bot");
    bot.GetTransform().SetLocalPosition(position);
    bot.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    auto& model = bot.AddComponent<Engine::CharacterModel>();
    model.bodyColor = body;
    model.accentColor = accent;
    model.height = 1.25f;
    bot.AddComponent<Engine::Animator>().SetFloat("State", state);
}

void AddBots(Engine::Scene& scene) {
    AddBot(scene, {-2.2f, 0.0f, 4.1f}, 0.0f, 0.5f, Hex(0xFF922B), Hex(0xFFD43B));
    AddBot(scene, {1.3f, 0.0f, 4.1f}, 10.0f, 0.5f, Hex(0xFF922B), Hex(0x4DABF7));
    AddBot(scene, {-0.4f, 0.0f, 2.2f}, 200.0f, 0.1f, Hex(0x22B8CF), Hex(0xF06595));
    AddBot(scene, {3.0f, 0.0f, 1.5f}, 235.0f, 0.2f, Hex(0x845EF7), Hex(0xFFD43B));
    AddBot(scene, {-3.3f, 0.0f, 1.0f}, 150.0f, 0.8f, Hex(0x51CF66), Hex(0xFF6B6B));

    Engine::GameObject& dust = scene.CreateObject("Dust");
    // Lies at the first bot's x, between that bot at z = 4.1 and the wall's front face at 4.75.
    // Move it together with that bot.
    dust.GetTransform().SetLocalPosition({-2.2f, 0.15f, 4.6f});
    dust.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    Engine::ParticleSettings settings;
    // At 14 particles a second, each living 1.1 seconds, about 15 are in the air at a time.
    settings.emissionRate = 14.0f;
    settings.startLifetime = 1.1f;
    settings.startSpeed = 1.4f;
    settings.startSize = 0.35f;
    settings.startColor = {1.0f, 0.95f, 0.85f, 0.7f};
    settings.gravityModifier = 0.05f;
    settings.radius = 0.3f;
    settings.coneAngle = 35.0f;
    dust.AddComponent<Engine::ParticleEffect>(settings);
}

// The anchor is a single point, given as a fraction of the parent, and `position` leads from it to
// the object's own pivot, with y upward. The top bar has both at (0.5, 1) and the offset (0, -36),
// so its upper edge lies 36 units below the canvas's top.
Engine::RectTransform& UiObject(Engine::Scene& scene, const std::string& name,
                                Engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                                glm::vec2 position, glm::vec2 size) {
    Engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredRect(anchor, position, size);
    rect.pivot = pivot;
    return rect;
}

// Needs a rect whose size is already set: the picture is made at exactly that many pixels, so that
// the corners keep their shape instead of being stretched. The picture is white, and `color` gives
// it its tint. Each call makes a picture of its own, even for equal sizes.
Engine::Image& AddImage(Engine::RectTransform& rect, glm::vec4 color, float radius) {
    auto& image = rect.GetGameObject().AddComponent<Engine::Image>();
    image.color = color;
    if (radius > 0.0f) {
        image.picture = RoundedPicture(static_cast<int>(rect.sizeDelta.x),
                                       static_cast<int>(rect.sizeDelta.y), radius);
    }
    return image;
}

Engine::Text& AddText(Engine::RectTransform& rect, const std::string& value, float size,
                      Engine::Text::Alignment align, glm::vec4 color = glm::vec4(1.0f)) {
    auto& text = rect.GetGameObject().AddComponent<Engine::Text>();
    text.text = value;
    text.fontSize = size;
    text.alignment = align;
    text.color = color;
    // Labels lie over other elements, and the throw label covers its whole button; as a target it
    // would take the press meant for what is beneath.
    text.raycastTarget = false;
    return text;
}

void AddUi(Engine::Scene& scene) {
    Engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.scaleMode = Engine::Canvas::ScaleMode::ScaleWithScreenSize;
    // All sizes and offsets below are in units of this resolution. A 540 by 960 window has the
    // same shape and shows them at half size; for other shapes the match of 0.5 weighs width and
    // height equally.
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 0.5f;
    Engine::Transform& root = canvasObject.GetTransform();
    const glm::vec4 white(1.0f);

    // The level and its progress at the top.
    auto& bar = UiObject(scene, "Top Bar", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -36}, {1000, 170});
    AddImage(bar, Hex(0x1F2233, 0.35f), 40.0f);
    auto& level = UiObject(scene, "Level", bar.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {44, 28},
                           {420, 80});
    AddText(level, "LEVEL 7", 60.0f, Engine::Text::Alignment::MiddleLeft);
    auto& track = UiObject(scene, "Progress", bar.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                           {44, -42}, {560, 46});
    AddImage(track, Hex(0x1F2233, 0.6f), 23.0f);
    auto& fill = UiObject(scene, "Progress Fill", track.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                          {0, 0}, {560, 46});
    // The fill has the track's full size and is cut by the fill amount, so its rounded end is not
    // squeezed. The label's "62%" is separate text and has to be changed along with this number.
    AddImage(fill, Hex(0xFFD43B), 23.0f).SetFillAmount(0.62f);
    auto& percent = UiObject(scene, "Progress Label", track.GetTransform(), {0.5f, 0.5f},
                             {0.5f, 0.5f}, {0, 0}, {560, 46});
    AddText(percent, "62%", 34.0f, Engine::Text::Alignment::MiddleCenter, Hex(0x1F2233));
    auto& coin = UiObject(scene, "Coin", bar.GetTransform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-250, 0},
                          {76, 76});
    AddImage(coin, Hex(0xFCC419), 38.0f);
    auto& coins = UiObject(scene, "Coins", bar.GetTransform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-36, 0},
                           {200, 80});
    AddText(coins, "1,250", 52.0f, Engine::Text::Alignment::MiddleRight);

    // The merge grid at the bottom: slots, some holding weapons of a level.
    auto& grid =
        UiObject(scene, "Merge Grid", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {1000, 560});
    AddImage(grid, Hex(0xFFFFFF, 0.35f), 44.0f);
    // Zero is an empty slot; another number is both the level shown and the index into `colors`,
    // so it must stay below 5. The first entry of `colors` is a filler that is not read.
    const std::array<int, 12> weapons{1, 2, 0, 1, 3, 0, 2, 1, 0, 0, 4, 2};
    const std::array<std::uint32_t, 5> colors{0, 0x4DABF7, 0x51CF66, 0xFF922B, 0xF06595};
    for (int i = 0; i < 12; ++i) {
        const int column = i % 4;
        const int row = i / 4;
        // Measured from the grid's lower left corner, so the first four weapons form the bottom
        // row. Steps of 235 and 172 leave gaps of 20 and 17 between slots of 215 by 155, and the
        // last column ends at 960, 40 short of the grid's edge like the first.
        const glm::vec2 at(40.0f + static_cast<float>(column) * 235.0f,
                           30.0f + static_cast<float>(row) * 172.0f);
        auto& slot = UiObject(scene, "Slot", grid.GetTransform(), {0.0f, 0.0f}, {0.0f, 0.0f}, at,
                              {215, 155});
        AddImage(slot, Hex(0x364FC7, 0.35f), 28.0f);
        const int weapon = weapons[static_cast<std::size_t>(i)];
        if (weapon == 0) {
            continue;
        }
        auto& icon = UiObject(scene, "Weapon", slot.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                              {0, 0}, {125, 125});
        AddImage(icon, Hex(colors[static_cast<std::size_t>(weapon)]), 30.0f);
        if (i == 4) {
            // A weapon still cooling down, shown by a shrinking sweep.
            auto& cooldown = UiObject(scene, "Cooldown", icon.GetTransform(), {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {0, 0}, {125, 125});
            Engine::Image& sweep = AddImage(cooldown, Hex(0x000000, 0.45f), 30.0f);
            sweep.fillMethod = Engine::Image::FillMethod::Radial360;
            sweep.fillOrigin = Engine::Image::FillOrigin::Top;
            sweep.SetFillAmount(0.35f);
        }
        auto& label = UiObject(scene, "Weapon Level", icon.GetTransform(), {0.5f, 0.5f},
                               {0.5f, 0.5f}, {0, 0}, {125, 125});
        AddText(label, std::to_string(weapon), 64.0f, Engine::Text::Alignment::MiddleCenter, white);
    }

    auto& shadow =
        UiObject(scene, "Throw Shadow", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 618}, {520, 130});
    AddImage(shadow, Hex(0x1F2233, 0.3f), 65.0f).raycastTarget = false;
    // Set 12 units above its shadow and equal in size, so a strip of the shadow shows along the
    // lower edge.
    auto& smash = UiObject(scene, "Throw Engine::Button", root, {0.5f, 0.0f}, {0.5f, 0.0f},
                           {0, 630}, {520, 130});
    AddImage(smash, Hex(0xFF6B6B), 65.0f);
    smash.GetGameObject().AddComponent<Engine::Button>();
    auto& smashLabel = UiObject(scene, "Throw Label", smash.GetTransform(), {0.5f, 0.5f},
                                {0.5f, 0.5f}, {0, 0}, {520, 130});
    AddText(smashLabel, "THROW!", 62.0f, Engine::Text::Alignment::MiddleCenter, white);
}

}  // namespace

// Shapes only the alpha channel, by each pixel's distance from the rounded outline. A radius of
// half the shorter side gives a circle for a square, such as the coin, and a pill for a long bar,
// such as the progress track.
std::shared_ptr<const Engine::Picture> RoundedPicture(int width, int height, float radius) {
    width = std::max(width, 2);
    height = std::max(height, 2);
    // Capped so that the lower bound of the clamp below cannot pass the upper one, which would
    // leave its result undefined.
    radius =
        std::min({radius, static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f});
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The nearest point of the rectangle shrunk by the radius on every side. Near a corner
            // this is the centre of the corner's circle; along a straight edge it lies straight
            // inward from the pixel.
            const glm::vec2 inner = glm::clamp(
                p, glm::vec2(radius),
                glm::vec2(static_cast<float>(width), static_cast<float>(height)) - radius);
            const float outside = glm::length(p - inner) - radius;
            // Fades over one pixel across the outline: a pixel centre half a pixel inside is
            // opaque, one on the line is half covered (stored as 128), and one half a pixel
            // outside is clear. In the 76 by 76 coin with radius 38, pixel (0, 0) is 53.0 from the
            // centre, 15.0 outside, and so gets 0.
            const float alpha = std::clamp(0.5f - outside, 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return std::make_shared<const Engine::Picture>(width, height, std::move(rgba));
}

void BuildBotLineup(Engine::Scene& scene) {
    // Named so that it lives until the function returns; an unnamed temporary would end on this
    // very line, before anything is built.
    const Engine::Scene::BuildScope build(scene);
    Engine::GameObject& camera = scene.CreateObject("Main Engine::Camera");
    camera.SetTag(Engine::Camera::kMainCameraTag);
    camera.GetTransform().SetLocalPosition({0.0f, 1.5f, -7.0f});
    camera.GetTransform().LookAt({0.0f, 0.55f, 0.0f});
    camera.AddComponent<Engine::Camera>().fieldOfView = 42.0f;
    auto& sky = scene.CreateObject("Environment").AddComponent<Engine::SkyRenderer>();
    sky.gradient.top = Hex(0x3D7BEA);
    sky.gradient.bottom = Hex(0xCFE6FF);
    sky.fogColor = Hex(0xCFE6FF, 0.85f);
    scene.CreateObject("Sun").GetTransform().SetEulerAngles({48.0f, -30.0f, 0.0f});
    // Finds the object made just above, whose reference was not kept, so the two names must stay
    // the same.
    scene.FindByName("Sun")->AddComponent<Engine::DirectionalLight>().intensity = 0.85f;
    Solid(scene, "Ground", Engine::MeshKind::Plane, {0.0f, 0.0f, 10.0f}, {10.0f, 1.0f, 10.0f},
          MakeMaterial("Grass", Hex(0x7BC96F), 0.05f));
    const std::array<float, 10> states{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.8f, 0.9f, 1.0f, 1.1f};
    const std::array<std::uint32_t, 5> bodies{0xFF922B, 0x22B8CF, 0x845EF7, 0x51CF66, 0xF06595};
    for (std::size_t i = 0; i < states.size(); ++i) {
        // One unit apart and centred: ten states run from -4.5 to 4.5. A longer or shorter table
        // needs a new start, minus half of the count less one.
        const float x = -4.5f + static_cast<float>(i);
        // Turned a little, so that limbs swinging forward show.
        AddBot(scene, {x, 0.0f, 0.0f}, 150.0f, states[i], Hex(bodies[i % bodies.size()]),
               Hex(0x364FC7));
    }
}

// The world, with its wall and bar, is built whatever the switches say. The dust belongs to
// AddBots, so turning bots off removes it as well.
void BuildSampleScene(Engine::Scene& scene, const SampleSceneOptions& options) {
    const Engine::Scene::BuildScope build(scene);
    AddWorld(scene, options);
    if (options.bots) {
        AddBots(scene);
    }
    if (options.ui) {
        AddUi(scene);
    }
    // The label gets an object of its own outside the canvas made by AddUi, so it can be asked for
    // with the UI off.
    if (options.frameRate) {
        scene.CreateObject("Frame Rate").AddComponent<FrameRateLabel>();
    }
}

}  // namespace Wallsmash

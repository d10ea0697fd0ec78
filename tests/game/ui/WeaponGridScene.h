/*
 * Gives tests a running level they can play by finger and watch by signal. The fixture opens an
 * empty scene, and a test then calls Build once with its Options, which creates the objects and
 * runs the first frame. From there the pointer helpers put an event into the scripted input and
 * run the frame that reads it, so a test advances in exact steps. What happened is read through
 * the fixture's pointers into the scene and through SignalLog, while Sender puts records on the
 * same bus without a drag. The pointers are empty before Build and point at objects the scene
 * owns.
 */
#pragma once
// A level scene with the weapon grid, built in code: the system object with the configuration of
// a chain A -> B -> C, a game panel with its cells, the drag image, the background fade, the
// tap-to-start overlay, the player input and a camera rig, and on request a main camera with the
// wall bar in its view; input comes from a script and frames last 1/32 s, so that times add up
// exactly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/drivers/ScriptedInputBackend.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visuals/SpriteRenderer.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"
#include "framework/ui/StartMenu.h"
#include "game/camera/CameraMovement.h"
#include "game/general/OnFinishLevel.h"
#include "game/general/OnFireData.h"
#include "game/system/Configs.h"
#include "game/system/OnEnableInput.h"
#include "game/system/OnFire.h"
#include "game/system/OnMerge.h"
#include "game/system/PlayerInput.h"
#include "game/system/Saves.h"
#include "game/ui/BackUiColor.h"
#include "game/ui/BackUiData.h"
#include "game/ui/ClickDataImage.h"
#include "game/ui/GameUi.h"
#include "game/ui/GridCell.h"
#include "game/ui/OnSetClickImageData.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialHandHandler.h"
#include "game/utils/HBar.h"

namespace WeaponGrid {

using Project::Scripts::UI::WGrid::GridCell;

// Fires records on the scene's bus, as the rest of the game would.
class Sender : public Template::Scripts::DI::InjectedMono {
public:
    // The bus comes from the injected base class, so this may be called only once the scene has
    // been built and started.
    template <class T>
    void Fire(const T& record) {
        _signalBus->Fire(record);
    }
};

// Writes down the signals of the drag, the merge and the launch, in the order they come.
class SignalLog : public Template::Scripts::DI::InjectedMono {
public:
    // Holds one line per signal of every kind, in order of arrival, while the two lists after it
    // keep the full records of their own kind only.
    std::vector<std::string> events;
    std::vector<Project::Scripts::UI::OnSetClickImageData> images;
    std::vector<Project::Scripts::General::OnFireData> launches;

protected:
    void OnSyncStart() override {
        using namespace Project::Scripts;
        // The handle is passed with each subscription to tell the bus whose it is.
        Engine::Handle<Engine::Object> self(this);
        _signalBus->Sub<UI::OnSetClickImageData>(self, [this](const UI::OnSetClickImageData& s) {
            // Set is tested first, so a record with both flags is written down as "Set". One with
            // neither flag counts as a plain picture change.
            events.push_back(s.Set ? "Set" : (s.Clear ? "Clear" : "Image"));
            images.push_back(s);
        });
        _signalBus->Sub<General::OnFireData>(self, [this](const General::OnFireData& s) {
            // The prefix differs from the "Fire " of the launch signal below, so the two can be
            // told apart when a test looks for an exact text.
            events.push_back("FireData " + s.name);
            launches.push_back(s);
        });
        _signalBus->Sub<System::OnFire>(
            self, [this](const System::OnFire& s) { events.push_back("Fire " + s.Index); });
        _signalBus->Sub<System::OnMerge>(
            self, [this](const System::OnMerge& s) { events.push_back("Merge " + s.Index); });
    }
};

// The defaults give a full grid of two rows in a level past the tutorials, with a tutorial on the
// panel but no wall bar.
struct Options {
    int cells = 8;
    // 1 is the first tutorial level, 2 the second; later levels supply freely.
    int totalFinishedScenes = 3;
    // Off leaves out the hand as well, and the fixture's tutorial and hand pointers stay null.
    bool withTutorial = true;
    // Off leaves only the panel's view field unset; the View object is still made, because the
    // grid hangs under it.
    bool withView = true;
    // A main camera and the wall bar before it, which the launch hint aims at.
    bool withWallBar = false;
};

class WeaponGridScene : public ::testing::Test {
protected:
    // A power of two is exact in binary floating point, so 32 frames sum to one second without
    // drift.
    static constexpr float kFrame = 1.0f / 32.0f;
    static constexpr float kInterval = 0.5f;  // 16 frames
    // Must stay equal to kInterval divided by kFrame: 0.5 / (1/32) = 16.
    static constexpr int kIntervalFrames = 16;
    // The cells stand 250 apart, so this leaves gaps of 50 in which only the panel can be hit.
    static constexpr int kCellSize = 200;

    WeaponGridScene() {
        runtime.GetServices().Get<Engine::PreferenceStore>().Close();
        runtime.GetServices().GetScreen().SetSize(1080, 1920);
        runtime.AddSubsystem<Engine::TweenManager>();
    }
    ~WeaponGridScene() override { runtime.GetServices().Get<Engine::PreferenceStore>().Close(); }

    // Builds the scene and runs its first frame, in which everything starts.
    void Build(const Options& options = {}) {
        // Written before anything is created, so that whatever reads the progress when the scene
        // starts finds the chosen level.
        runtime.GetServices().Get<Engine::PreferenceStore>().SetInt(
            Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey,
            options.totalFinishedScenes);
        // Must come before MakeSystem, which hands the list and the level configuration made here
        // to the components.
        MakeWeapons();
        {
            // The scope closes before the first Step, so every field and link set inside it is in
            // place before a frame runs.
            Engine::Scene::BuildScope build(scene);
            MakeSystem();
            signals = &scene.CreateObject("Signals").AddComponent<SignalLog>();
            sender = &scene.CreateObject("Sender").AddComponent<Sender>();
            Engine::GameObject& rig = scene.CreateObject("CameraRig");
            camera = &rig.AddComponent<Project::Scripts::CameraMovement>();
            camera->mainMode = false;
            camera->controlActivated = true;
            Engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            scene.CreateObject("StartMenu", &canvas.GetTransform())
                .AddComponent<Template::Scripts::UI::StartMenu::StartMenu>();
            // Creates the cells and, if asked for, the tutorial with its hand, so the lists and
            // pointers the helpers use are filled from here on.
            MakePanel(canvas, options);
            if (options.withWallBar) {
                MakeWallBar();
            }
            MakeDragImage(canvas);
            MakeFade(canvas);
            Engine::GameObject& inputObject = scene.CreateObject("PlayerInput");
            input = &inputObject.AddComponent<Project::Scripts::System::PlayerInput>();
            input->cameraMove = *camera;
        }
        Step();
    }

    // Step(32) is one second of game time and Step(16) one supply interval.
    void Step(int frames = 1) { runtime.RunFrames(frames, kFrame); }

    // The player's finger, one event per frame.
    void Press(glm::vec2 at) {
        // The event is scripted first and the frame run after it, so the press has been handled
        // when the call returns.
        script.PointerDown(at);
        Step();
    }
    void MoveTo(glm::vec2 at) {
        script.PointerMove(at);
        Step();
    }
    void Release(glm::vec2 at) {
        script.PointerUp(at);
        Step();
    }
    // Down on `from`, half way, to `to`, and up there: four frames.
    void Drag(glm::vec2 from, glm::vec2 to) {
        // Press, two moves and release each get a frame of their own. The finger is already at the
        // target before it lets go, so the drop does not depend on a move and a release in the
        // same frame.
        Press(from);
        MoveTo((from + to) * 0.5f);
        MoveTo(to);
        Release(to);
    }
    // The tap that starts the level, high above the grid.
    void TapToStart() {
        // Both events are at the same point off the grid, so the tap picks up no weapon.
        Press(kSky);
        Release(kSky);
    }

    // The element needs a RectTransform on its own object. The result is in screen pixels, ready
    // for the pointer helpers.
    [[nodiscard]] static glm::vec2 CenterOf(const Engine::Component& element) {
        return element.GetGameObject()
            .GetComponent<Engine::RectTransform>()
            ->GetScreenRect()
            .GetCenter();
    }
    // The index starts at 0 and must be below the number of cells asked for in Options.
    [[nodiscard]] glm::vec2 CellAt(int index) const { return CenterOf(*cells[index]); }
    // On the grid's panel, between the first two cells.
    [[nodiscard]] glm::vec2 BetweenCells() const { return (CellAt(0) + CellAt(1)) * 0.5f; }

    // Returns the text even while the badge is hidden, so tests that care ask BadgeShown too.
    [[nodiscard]] std::string BadgeOf(int index) const { return levels[index]->text; }
    // Asks for the whole hierarchy, because the number sits under the badge object and is hidden
    // along with it.
    [[nodiscard]] bool BadgeShown(int index) const {
        return levels[index]->GetGameObject().IsActiveInHierarchy();
    }

    // Half the screen's width across and far above the panel, which sits at the bottom.
    static constexpr glm::vec2 kSky{540.0f, 1700.0f};

    // Declared before the scene and the script, whose initialisers call into it. Members are
    // initialised in the order they are declared, so this order must be kept.
    Engine::Runtime runtime;
    Engine::LogCapture log;
    Engine::Scene& scene = runtime.OpenEmptyScene("Level");
    // Runs before the constructor's body, so the scripted backend is in place before the tween
    // manager is added.
    Wallsmash::ScriptedInputBackend& script =
        runtime.AddSubsystem<Engine::Input>().UseBackend<Wallsmash::ScriptedInputBackend>();

    std::shared_ptr<Project::Scripts::Data::WeaponCreate> a, b, c;
    std::shared_ptr<Project::Scripts::Data::Configs> level;
    // The raw pointers from here on do not own anything; Build fills them and they are valid as
    // long as the scene keeps the objects.
    Project::Scripts::System::Configs* configs = nullptr;
    SignalLog* signals = nullptr;
    Sender* sender = nullptr;
    Project::Scripts::CameraMovement* camera = nullptr;
    Project::Scripts::UI::GameUi* panel = nullptr;
    Project::Scripts::UI::Tutorial* tutorial = nullptr;
    // The tutorial's hand on the panel, with its ring and its picture.
    Engine::GameObject* hand = nullptr;
    Engine::GameObject* handRing = nullptr;
    Engine::GameObject* handPicture = nullptr;
    // Stays null, as does wallBar, unless Options asks for the wall bar.
    Engine::Camera* mainCamera = nullptr;
    Project::Scripts::Utils::HBar* wallBar = nullptr;
    Engine::GameObject* view = nullptr;
    Engine::GameObject* grid = nullptr;
    // The five lists run in parallel: entry i of each belongs to the same cell, because MakeCell
    // appends to all of them once.
    std::vector<GridCell*> cells;
    std::vector<Engine::Image*> frames;
    std::vector<Engine::Image*> backgrounds;
    std::vector<Engine::Image*> pictures;
    std::vector<Engine::Text*> levels;
    Project::Scripts::UI::ClickDataImage* dragImage = nullptr;
    Engine::RectTransform* dragElement = nullptr;
    Engine::RectTransform* dragPictureRect = nullptr;
    Engine::Image* dragPicture = nullptr;
    Engine::Image* dragGlow = nullptr;
    Engine::Image* fade = nullptr;
    Project::Scripts::System::PlayerInput* input = nullptr;

private:
    // The widths differ from weapon to weapon while the height is 40 for all, so a test can tell
    // by size whose picture is shown.
    static std::shared_ptr<Project::Scripts::Data::WeaponCreate> Weapon(const std::string& name,
                                                                        int width) {
        auto weapon = std::make_shared<Project::Scripts::Data::WeaponCreate>();
        weapon->SetName(name);
        weapon->Name = name;
        weapon->Sprite = std::make_shared<const Engine::Picture>(width, 40);
        weapon->BGSprite = std::make_shared<const Engine::Picture>(100, 100);
        return weapon;
    }

    void MakeWeapons() {
        a = Weapon("A", 60);
        b = Weapon("B", 70);
        c = Weapon("C", 80);
        auto list = std::make_shared<Project::Scripts::Data::WeaponsList>();
        // The order is the chain: two of A merge into B.
        list->weaponsList = {a, b, c};
        _list = list;
        level = std::make_shared<Project::Scripts::Data::Configs>();
        // The configuration uses the fixture's constant, so tests can count supply in frames
        // through kIntervalFrames.
        level->weaponInterval = kInterval;
        level->destroyTime = 5.0f;
        level->weaponToAdd = a;
    }

    void MakeSystem() {
        Engine::GameObject& system = scene.CreateObject("System");
        system.AddComponent<Template::Scripts::DI::MonoDI>();
        system.AddComponent<Template::Scripts::RuntimeUtils::WaitSystem>();
        system.AddComponent<Template::Scripts::Levels::SceneProgression>();
        configs = &system.AddComponent<Project::Scripts::System::Configs>();
        // Set while the scene is still being built, after MakeWeapons has filled both pointers.
        configs->configList = _list;
        configs->levelConfig = level;
        system.AddComponent<Project::Scripts::System::Saves>();
    }

    static Engine::RectTransform& Layout(Engine::GameObject& object, glm::vec2 anchor,
                                         glm::vec2 position, glm::vec2 size) {
        // Adds the RectTransform itself, so it is called once for an object and before anyone asks
        // for its screen rectangle.
        auto& layout = object.AddComponent<Engine::RectTransform>();
        layout.SetAnchoredRect(anchor, position, size);
        return layout;
    }

    // Only the cell's own slot image and the panel are ray-cast targets, as in the game's data.
    static Engine::Image& Picture(Engine::GameObject& object) {
        // Meant for decoration. The grid and the cells add their Image directly instead, because
        // they have to stay targets.
        auto& image = object.AddComponent<Engine::Image>();
        image.raycastTarget = false;
        return image;
    }

    void MakePanel(Engine::GameObject& canvas, const Options& options) {
        Engine::GameObject& panelObject = scene.CreateObject("GamePanel", &canvas.GetTransform());
        Layout(panelObject, {0.5f, 0.0f}, {0.0f, 300.0f}, {1000.0f, 500.0f});
        panel = &panelObject.AddComponent<Project::Scripts::UI::GameUi>();
        if (options.withTutorial) {
            // Sits on the same object as the panel component.
            tutorial = &panelObject.AddComponent<Project::Scripts::UI::Tutorial>();
        }
        view = &scene.CreateObject("View", &panelObject.GetTransform());
        Layout(*view, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 500.0f});
        if (options.withView) {
            panel->view = *view;
        }
        grid = &scene.CreateObject("Grid", &view->GetTransform());
        // The tag marks the panel's surface, the one thing hit between two cells.
        grid->SetTag("Grid");
        Layout(*grid, {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 500.0f});
        grid->AddComponent<Engine::Image>();
        for (int i = 0; i < options.cells; ++i) {
            MakeCell(i);
        }
        if (options.withTutorial) {
            // Comes after the tutorial and the view have been made, since the hand hangs under the
            // view and is written into the tutorial.
            MakeHand();
        }
    }

    // Hidden until the lesson starts, over the cells, and never in the way of the finger.
    void MakeHand() {
        hand = &scene.CreateObject("Hand", &view->GetTransform());
        Layout(*hand, {0.0f, 0.0f}, {0.0f, 0.0f}, {120.0f, 120.0f});
        auto& handler = hand->AddComponent<Project::Scripts::UI::TutorialHandHandler>();
        handRing = &scene.CreateObject("Ring", &hand->GetTransform());
        Layout(*handRing, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
        Picture(*handRing);
        handPicture = &scene.CreateObject("Picture", &hand->GetTransform());
        // Set off from the middle of the hand's object, so the point the tests compare with cells
        // is the centre of the ring, not of this picture.
        Layout(*handPicture, {0.5f, 0.5f}, {30.0f, -40.0f}, {100.0f, 120.0f});
        Picture(*handPicture);
        handler.ring = *handRing;
        handler.hand = *handPicture;
        // Only the hand's root is switched off; the ring and the picture go with it and need no
        // change of their own when it shows.
        hand->SetActive(false);
        tutorial->hand = *hand;
    }

    void MakeWallBar() {
        Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        // Placed 14 units before the bar along z and 2 below it, so the bar is seen above the
        // middle of the screen.
        cameraObject.GetTransform().SetPosition({0.0f, 2.0f, -10.0f});
        mainCamera = &cameraObject.AddComponent<Engine::Camera>();
        Engine::GameObject& bar = scene.CreateObject("WallBar");
        bar.GetTransform().SetPosition({0.0f, 4.0f, 4.0f});
        auto& sprite = bar.AddComponent<Engine::SpriteRenderer>();
        // Wide and flat, 3 by 0.2 world units; the hint is compared with the projection of the
        // object's position.
        sprite.size = {3.0f, 0.2f};
        wallBar = &bar.AddComponent<Project::Scripts::Utils::HBar>();
        wallBar->barr = sprite;
    }

    // Four to a row, 250 apart.
    void MakeCell(int index) {
        // Integer division gives the row and the remainder the column. Index 0 is at (-375, 125);
        // index 5 is in column 1 of row 1, at (-125, -125). Eight cells fill the 1000 by 500 grid,
        // and a ninth would fall below it.
        const glm::vec2 at(-375.0f + 250.0f * static_cast<float>(index % 4),
                           125.0f - 250.0f * static_cast<float>(index / 4));
        Engine::GameObject& cell =
            scene.CreateObject("Cell" + std::to_string(index + 1), &grid->GetTransform());
        // The finger's hit is told by this tag. The child further down is also called "Weapon",
        // but only by name.
        cell.SetTag("Weapon");
        Layout(cell, {0.5f, 0.5f}, at, glm::vec2(kCellSize));
        cell.AddComponent<Engine::Image>();
        GridCell& gridCell = cell.AddComponent<GridCell>();
        // Makes a child as large as the cell that lets the finger through, so the hit stays with
        // the cell's own image.
        auto part = [&](const char* name) -> Engine::Image& {
            Engine::GameObject& object = scene.CreateObject(name, &cell.GetTransform());
            Layout(object, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kCellSize));
            return Picture(object);
        };
        Engine::Image& frame = part("Frame");
        Engine::Image& background = part("Background");
        Engine::Image& picture = part("Weapon");
        Engine::GameObject& badge = scene.CreateObject("Badge", &cell.GetTransform());
        // Pinned to the cell's top left corner and moved 30 inwards on both axes, which is half
        // its own size.
        Layout(badge, {0.0f, 1.0f}, {30.0f, -30.0f}, {60.0f, 60.0f});
        Picture(badge);
        Engine::GameObject& number = scene.CreateObject("Level", &badge.GetTransform());
        Layout(number, {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f});
        auto& text = number.AddComponent<Engine::Text>();
        // The text is no target either, or the badge would take presses meant for the cell.
        text.raycastTarget = false;
        gridCell.fRect = frame;
        gridCell.bGSprite = background;
        gridCell.fSprite = picture;
        gridCell.level = text;
        // The panel takes its cells in this order, so index 0 and 1 are the first and second cell
        // of the lesson.
        panel->_gridCells.emplace_back(gridCell);
        cells.push_back(&gridCell);
        frames.push_back(&frame);
        backgrounds.push_back(&background);
        pictures.push_back(&picture);
        levels.push_back(&text);
    }

    void MakeDragImage(Engine::GameObject& canvas) {
        Engine::GameObject& object = scene.CreateObject("DragImage", &canvas.GetTransform());
        // Anchored at the canvas's lower left corner.
        dragElement = &Layout(object, {0.0f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
        dragImage = &object.AddComponent<Project::Scripts::UI::ClickDataImage>();
        Engine::GameObject& glow = scene.CreateObject("Glow", &object.GetTransform());
        Layout(glow, {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
        dragGlow = &Picture(glow);
        // Disabled like the picture below, matching the state the game's levels start in: nothing
        // shows until a weapon is picked up.
        dragGlow->enabled = false;
        Engine::GameObject& picture = scene.CreateObject("Picture", &object.GetTransform());
        // The size of 33 by 33 matches no weapon picture, which are 60, 70 or 80 by 40, so a size
        // taken from a weapon shows as a change.
        dragPictureRect = &Layout(picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {33.0f, 33.0f});
        dragPicture = &Picture(picture);
        dragPicture->enabled = false;
        dragImage->rectTr = *dragPictureRect;
        dragImage->img = *dragPicture;
        dragImage->clickDrag = *dragGlow;
    }

    void MakeFade(Engine::GameObject& canvas) {
        Engine::GameObject& object = scene.CreateObject("BackFade", &canvas.GetTransform());
        Layout(object, {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
        // Covers the whole 1080 by 1920 screen, so it must not be a ray-cast target, or it could
        // catch every press on the grid.
        fade = &Picture(object);
        // Three different colour channels and full opacity, so a change to any one of them can be
        // seen.
        fade->color = {0.2f, 0.3f, 0.4f, 1.0f};
        object.AddComponent<Project::Scripts::UI::BackUiColor>();
    }

    // Carries the list from MakeWeapons to MakeSystem. It points to const, so it is filled through
    // the local pointer before it is stored here.
    std::shared_ptr<const Project::Scripts::Data::WeaponsList> _list;
};

}  // namespace WeaponGrid

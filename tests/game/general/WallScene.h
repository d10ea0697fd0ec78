#pragma once
// A level scene made in code for the tests of the wall, the launch and the level outcome: a system
// object with the scene's services, a camera, a launcher, a wall of pieces with repair points, a
// wall bar, and an observer that writes down every signal of the level as it is fired.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/visuals/SpriteRenderer.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"
#include "framework/ui/FinishLevelHandler.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/general/OnFinishLevel.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"
#include "game/general/WallDataR.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"
#include "game/system/Saves.h"
#include "game/ui/BackUiData.h"
#include "game/utils/HBar.h"
#include "game/weapon/Weapon.h"
#include "game/weapon/WeaponsController.h"

namespace WallTest {

constexpr float kDt = 1.0f / 60.0f;

using FinishSignal = Template::Scripts::UI::WinLose::FinishLevelHandler::FinishSignal;
using Project::Scripts::General::OnFinishLevel;
using Project::Scripts::General::Reparable;
using Project::Scripts::General::ReparableObject;
using Project::Scripts::General::WallDataR;

// One signal as the observer saw it: its text and the frame and game time it was fired in.
struct Seen {
    std::string text;
    std::uint64_t frame;
    double time;
    bool inPhysicsStep;
};

// Writes down the level's signals in the order they are fired.
class SignalLog : public Template::Scripts::DI::InjectedMono {
public:
    std::vector<Seen> seen;
    // Called inside the delivery of OnFinishLevel, for tests that look at the scene at that moment.
    std::function<void(const OnFinishLevel&)> onFinish;

    [[nodiscard]] std::vector<std::string> GetTexts() const {
        std::vector<std::string> texts;
        for (const Seen& s : seen) {
            texts.push_back(s.text);
        }
        return texts;
    }
    [[nodiscard]] int GetCount(const std::string& text) const {
        int n = 0;
        for (const Seen& s : seen) {
            n += s.text == text ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] Template::Scripts::Signal::SignalBus& GetBus() const { return *_signalBus; }
    [[nodiscard]] const Seen* TryGetFirst(const std::string& text) const {
        for (const Seen& s : seen) {
            if (s.text == text) {
                return &s;
            }
        }
        return nullptr;
    }

protected:
    void OnSyncStart() override {
        _signalBus->Sub(*this, &SignalLog::OnWall);
        _signalBus->Sub(*this, &SignalLog::OnFinish);
        _signalBus->Sub(*this, &SignalLog::OnFinishSignal);
        _signalBus->Sub(*this, &SignalLog::OnBack);
    }

private:
    void Note(std::string text) {
        const auto& clock = GetServices().GetClock();
        seen.push_back({std::move(text), clock.frameCount, clock.gameTime, clock.inFixedStep});
    }
    void OnWall(WallDataR d) {
        Note(d.Add ? "Add " + std::to_string(d.pieces)
                   : (d.Destroy ? "Destroy" : (d.Rebuild ? "Rebuild" : "WallDataR")));
    }
    void OnFinish(OnFinishLevel f) {
        Note(std::string("OnFinishLevel ") + (f.Win ? "win" : "lose") +
             (f.FinisWin ? " final" : " first"));
        if (onFinish) {
            onFinish(f);
        }
    }
    void OnFinishSignal(FinishSignal f) {
        Note("FinishSignal " + std::string(f.IsWin ? "win " : "lose ") +
             std::to_string(f.AmountOfPoints) + (f.ShowPoints ? " shown" : " hidden"));
    }
    void OnBack(Project::Scripts::UI::BackUiData b) {
        Note("BackUiData " + std::to_string(static_cast<int>(b.Time)));
    }
};

// A template whose root carries the components made by `parts`, in order.
inline std::shared_ptr<const Engine::Template> MakeTemplate(
    std::string name,
    std::vector<std::pair<std::string, std::function<Engine::Component&(Engine::GameObject&)>>>
        parts) {
    Engine::ObjectDescription root;
    root.name = name;
    for (auto& [type, create] : parts) {
        root.components.push_back({type, std::move(create), nullptr});
    }
    return std::make_shared<Engine::Template>(std::move(name), std::move(root));
}

// A looping particle effect that starts playing when it is made, as the game's effects do.
inline std::shared_ptr<const Engine::Template> EffectTemplate(std::string name) {
    return MakeTemplate(std::move(name),
                        {{"ParticleEffect", [](Engine::GameObject& o) -> Engine::Component& {
                              auto& e = o.AddComponent<Engine::ParticleEffect>();
                              e.GetSettings().burstCount = 8;
                              e.GetSettings().startLifetime = 0.5f;
                              return e;
                          }}});
}

// A projectile as the game's templates make one: Weapon, a physics body without gravity, a ball.
inline std::shared_ptr<const Engine::Template> ProjectileTemplate(std::string name,
                                                                  bool withWeapon = true,
                                                                  bool withBody = true) {
    std::vector<std::pair<std::string, std::function<Engine::Component&(Engine::GameObject&)>>>
        parts;
    if (withWeapon) {
        parts.emplace_back("Weapon", [](Engine::GameObject& o) -> Engine::Component& {
            return o.AddComponent<Project::Scripts::Weapon::Weapon>();
        });
    }
    if (withBody) {
        parts.emplace_back("Rigidbody", [](Engine::GameObject& o) -> Engine::Component& {
            auto& body = o.AddComponent<Engine::Rigidbody>();
            body.SetUseGravity(false);
            return body;
        });
    }
    parts.emplace_back("SphereCollider", [](Engine::GameObject& o) -> Engine::Component& {
        return o.AddComponent<Engine::SphereCollider>(0.3f);
    });
    return MakeTemplate(std::move(name), std::move(parts));
}

// A weapon of the chain: its blast values, its projectile (a plain ball unless given) and effect.
inline std::shared_ptr<Project::Scripts::Data::WeaponCreate> MakeWeapon(
    std::string name, float damage, float radius,
    std::shared_ptr<const Engine::Template> prefab = nullptr,
    std::shared_ptr<const Engine::Template> explosion = nullptr) {
    auto weapon = std::make_shared<Project::Scripts::Data::WeaponCreate>();
    weapon->SetName(name);
    weapon->Name = std::move(name);
    weapon->Damage = damage;
    weapon->Radius = radius;
    weapon->Prefab = prefab ? std::move(prefab) : ProjectileTemplate("Projectile");
    weapon->Explosion = std::move(explosion);
    return weapon;
}

// The level scene. Set the public options, then call Build(); the scene has run its start passes
// and one frame when it returns.
class WallScene : public ::testing::Test {
public:
    // Pieces, in world space, each a unit box with a ReparableObject of totalHl.
    std::vector<glm::vec3> piecePositions = {{-1, 0.5f, 10}, {0, 0.5f, 10}, {1, 0.5f, 10}};
    float totalHl = 50.0f;
    // Indices of pieces whose objects are inactive when the scene starts.
    std::vector<std::size_t> inactiveAtStart;
    std::vector<glm::vec3> pointPositions = {{-2, 0, 8}, {2, 0, 8}};
    glm::vec3 wallPosition{0, 0, 10};
    float destroyTime = 8.0f;
    // Levels finished so far plus one: 1 and 2 are the tutorial levels (with their flags unset).
    int levelNumber = 3;
    bool withCamera = true;
    bool withBuildingEffect = true;
    std::vector<std::shared_ptr<Project::Scripts::Data::WeaponCreate>> weapons = {
        MakeWeapon("Ball", 20, 1.2f), MakeWeapon("Bomb", 35, 1.5f), MakeWeapon("Rocket", 50, 1.8f)};

    Engine::Runtime rt;
    Engine::LogCapture log;
    Engine::Scene* scene = nullptr;
    Engine::GameObject* system = nullptr;
    Engine::GameObject* launcher = nullptr;
    Engine::GameObject* wallObject = nullptr;
    Reparable* wall = nullptr;
    Project::Scripts::System::LevelManager* level = nullptr;
    Project::Scripts::System::Saves* saves = nullptr;
    Project::Scripts::BotManagers::BotsRepairManager* bots = nullptr;
    Project::Scripts::Weapon::WeaponsController* controller = nullptr;
    Project::Scripts::Utils::HBar* bar = nullptr;
    Engine::SpriteRenderer* barSprite = nullptr;
    Engine::Camera* camera = nullptr;
    SignalLog* signals = nullptr;
    std::vector<ReparableObject*> pieces;
    std::vector<Engine::GameObject*> points;
    std::shared_ptr<const Engine::Template> destroyParticles = EffectTemplate("Break");
    std::shared_ptr<const Engine::Template> buildingEffect = EffectTemplate("Building");

    WallScene() {
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        rt.GetServices().GetScreen().SetSize(1080, 1920);
        rt.GetServices().Get<Engine::Haptics>().ClearPlayed();
        rt.AddSubsystem<Engine::PhysicsWorld>();
    }
    ~WallScene() override {
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        rt.GetServices().Get<Engine::Haptics>().ClearPlayed();
    }

    void Build() {
        pieces.clear();
        points.clear();
        rt.GetServices().Get<Engine::Haptics>().ClearPlayed();
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
            Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey, levelNumber);
        scene = &rt.OpenEmptyScene("Level");
        {
            Engine::Scene::BuildScope build(*scene);
            MakeSystem();
            if (withCamera) {
                Engine::GameObject& cam = scene->CreateObject("Main Camera");
                cam.SetTag(Engine::Camera::kMainCameraTag);
                cam.GetTransform().SetPosition({0, 1, 0});
                camera = &cam.AddComponent<Engine::Camera>();
            }
            launcher = &scene->CreateObject("Launcher");
            launcher->GetTransform().SetPosition({0, 0.5f, 1});
            controller = &launcher->AddComponent<Project::Scripts::Weapon::WeaponsController>();
            MakeWall();
            Engine::GameObject& barObject = scene->CreateObject("WallBar");
            barObject.GetTransform().SetPosition(wallPosition + glm::vec3(0, 3, 0));
            barSprite = &barObject.AddComponent<Engine::SpriteRenderer>();
            barSprite->size = {3.0f, 0.3f};
            barSprite->faceCamera = false;
            bar = &barObject.AddComponent<Project::Scripts::Utils::HBar>();
            bar->barr = barSprite;
            signals = &scene->CreateObject("Observer").AddComponent<SignalLog>();
        }
        rt.Step(kDt);
    }

    void Step(int frames = 1) { rt.RunFrames(frames, kDt); }
    // Runs whole frames until `seconds` of game time have passed since now.
    void RunFor(double seconds) {
        const double until = rt.GetClock().gameTime + seconds;
        while (rt.GetClock().gameTime + 1e-9 < until) {
            rt.Step(kDt);
        }
    }

    // Launches as the player input does: the weapon's name and where the finger was released.
    void Launch(const std::string& name, glm::vec2 screen) {
        Project::Scripts::General::OnFireData data;
        data.mouseScreenPos = screen;
        data.name = name;
        GetBus().Fire(data);
    }
    // The screen point under which a world point lies.
    [[nodiscard]] glm::vec2 GetScreenPoint(glm::vec3 world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    [[nodiscard]] Template::Scripts::Signal::SignalBus& GetBus() const { return signals->GetBus(); }
    [[nodiscard]] std::vector<Project::Scripts::Weapon::Weapon*> GetProjectiles(
        bool includeInactive = true) const {
        return scene->FindObjectsOfType<Project::Scripts::Weapon::Weapon>(includeInactive);
    }
    // Copies of a template standing in the scene now, by the name of their root.
    [[nodiscard]] int GetCopyCount(const std::string& name) const {
        int n = 0;
        for (Engine::GameObject* root : scene->GetRootObjects()) {
            n += root->GetName() == name ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] std::size_t GetWaitingCount(std::size_t point) const {
        const auto* data = bots->FindPoint(points.at(point));
        return data == nullptr ? 0 : data->Data.size();
    }

private:
    void MakeSystem() {
        system = &scene->CreateObject("System");
        system->AddComponent<Template::Scripts::DI::MonoDI>();
        system->AddComponent<Template::Scripts::RuntimeUtils::WaitSystem>();
        auto& configs = system->AddComponent<Project::Scripts::System::Configs>();
        auto list = std::make_shared<Project::Scripts::Data::WeaponsList>();
        for (const auto& w : weapons) {
            list->weaponsList.push_back(w);
        }
        configs.configList = list;
        auto levelConfig = std::make_shared<Project::Scripts::Data::Configs>();
        levelConfig->destroyTime = destroyTime;
        configs.levelConfig = levelConfig;
        auto general = std::make_shared<Project::Scripts::Data::GeneralConfigs>();
        general->DestroyParticles = destroyParticles;
        general->BuildingEffect = withBuildingEffect ? buildingEffect : nullptr;
        configs.GConfigs = general;
        saves = &system->AddComponent<Project::Scripts::System::Saves>();
        level = &system->AddComponent<Project::Scripts::System::LevelManager>();
        bots = &system->AddComponent<Project::Scripts::BotManagers::BotsRepairManager>();
    }

    void MakeWall() {
        wallObject = &scene->CreateObject("Wall");
        wallObject->GetTransform().SetPosition(wallPosition);
        wall = &wallObject->AddComponent<Reparable>();
        for (std::size_t i = 0; i < pointPositions.size(); ++i) {
            Engine::GameObject& point = scene->CreateObject("Point " + std::to_string(i));
            point.GetTransform().SetPosition(pointPositions[i]);
            points.push_back(&point);
            wall->repairPoints.emplace_back(point);
        }
        for (std::size_t i = 0; i < piecePositions.size(); ++i) {
            Engine::GameObject& object =
                scene->CreateObject("Piece " + std::to_string(i), &wallObject->GetTransform());
            object.GetTransform().SetPosition(piecePositions[i]);
            object.AddComponent<Engine::BoxCollider>(glm::vec3(1.0f));
            auto& piece = object.AddComponent<ReparableObject>();
            piece.totalHl = totalHl;
            pieces.push_back(&piece);
            if (std::find(inactiveAtStart.begin(), inactiveAtStart.end(), i) !=
                inactiveAtStart.end()) {
                object.SetActive(false);
            }
        }
    }
};

}  // namespace WallTest

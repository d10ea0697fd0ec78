/*
 * Builds a whole level in the constructor, then lets a test break pieces, step time and ask what
 * happened. While the runtime steps, two records fill up: trace, from the state hook, and wall,
 * from the callbacks handed to the repair manager with a piece. The query methods filter these
 * records or read the live components. Indexes are 0-based, while object names count from 1. The
 * state hook is shared by the program and cleared by the destructor, so keep one scene alive at a
 * time.
 */
#pragma once
// A small level for the bots' tests: the system object with the repair bookkeeping, a camera, flat
// walkable ground, waypoints, bots made from the game's own Bot template, and a stand-in for the
// wall that records when building starts and ends at each piece.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/data/DataLoader.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "framework/signal/SignalBus.h"
#include "game/GameRegistration.h"
#include "game/bot_managers/BotConfigs.h"
#include "game/bot_managers/BotData.h"
#include "game/bot_managers/BotStateMachine.h"
#include "game/bot_managers/BotStateTrace.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/bot_managers/WayPointsSystem.h"
#include "game/bot_managers/bot_states/BotIdle.h"
#include "game/general/OnFinishLevel.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"
#include "game/system/Saves.h"

namespace BotTest {

using Project::Scripts::BotManagers::BotsRepairManager;
using Project::Scripts::BotManagers::BotStateMachine;
using Project::Scripts::BotManagers::BotStateTrace;
using Project::Scripts::BotManagers::WayPointsSystem;
using Project::Scripts::General::ReparableObject;

// The fixed step behind Run and RunUntil; tests state their time tolerances as multiples of it.
constexpr float kDt = 1.0f / 60.0f;

// The game's data folder, read once per test program. The loader stays, as the templates it
// made refer to the others they name through it.
struct GameAssets {
    Engine::RuntimeServices services;  // the registries the templates were read with
    std::unique_ptr<Engine::DataLoader> loader;
    std::shared_ptr<const Engine::Template> bot;
    std::shared_ptr<const Engine::Template> fragments;

    GameAssets() {
        // The loader reads templates through these services, so the game's types are registered
        // before it is built.
        Project::Scripts::RegisterGame(services);
        // The path is joined by the preprocessor's literal concatenation, so the macro has to
        // expand to a string literal.
        loader = std::make_unique<Engine::DataLoader>(WALLSMASH_SOURCE_DIR "/assets", services);
        bot = loader->LoadTemplate("Bot").Take();
        fragments = loader->LoadTemplate("BotFragments").Take();
    }

    static GameAssets& GetShared() {
        // Built on the first call and kept until the program ends, so later scenes share the
        // loaded templates.
        static GameAssets assets;
        return assets;
    }
};

// One bot entering one state, as the simulator prints it.
struct StateChange {
    double t;
    std::string bot;
    std::string state;
};

// What the wall was asked to do with a piece.
struct WallCall {
    double t;
    std::string what;  // "start" or "repair"
    std::string piece;
};

// The defaults give one bot at the origin, two waypoints and a level past the tutorials. There is
// no repair point by default, so a test that calls Break has to add one.
struct Layout {
    std::vector<glm::vec3> bots{{0.0f, 0.0f, 0.0f}};
    std::vector<glm::vec3> waypoints{{-2.0f, 0.0f, -1.0f}, {2.0f, 0.0f, -1.0f}};
    std::vector<glm::vec3> points;  // repair points, registered in this order
    float repairTime = 1.0f;
    int finishedScenes = 3;  // 1 and 2 are the tutorial levels
    bool withFragments = true;
    std::uint32_t seed = 1;
};

class BotScene {
public:
    explicit BotScene(const Layout& layout = {}) {
        // Seeded before anything is created, so the same layout draws the same random numbers in
        // each run.
        Engine::Random::InitState(layout.seed);
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
        // Written before the first object exists, so whatever reads the count while the level
        // comes up finds this value.
        rt.GetServices().Get<Engine::PreferenceStore>().SetInt(
            Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey,
            layout.finishedScenes);
        // The hook captures this, which is why the destructor has to clear it and why copying is
        // deleted. The state name arrives as a view and is stored as a string of its own.
        BotStateTrace::Set([this](const Engine::GameObject& bot, std::string_view state) {
            trace.push_back({rt.GetClock().gameTime, bot.GetName(), std::string(state)});
        });
        const GameAssets& assets = GameAssets::GetShared();
        {
            // The scope ends with this block, so the points are registered and the navigation is
            // rebuilt only once the full hierarchy stands.
            Engine::Scene::BuildScope build(scene);
            Engine::GameObject& system = scene.CreateObject("System");
            system.AddComponent<Template::Scripts::DI::MonoDI>();
            system.AddComponent<Template::Scripts::RuntimeUtils::WaitSystem>();
            auto& configs = system.AddComponent<Project::Scripts::System::Configs>();
            auto botConfigs = std::make_shared<Project::Scripts::BotManagers::BotConfigs>();
            botConfigs->RepairTime = layout.repairTime;
            configs.BotConfigs = botConfigs;
            auto general = std::make_shared<Project::Scripts::Data::GeneralConfigs>();
            // Without fragments the config keeps its default for them; the rest of the level is
            // the same.
            if (layout.withFragments) {
                general->BotFragments = assets.fragments;
            }
            configs.GConfigs = general;
            system.AddComponent<Project::Scripts::System::Saves>();
            manager = &system.AddComponent<BotsRepairManager>();

            Engine::GameObject& camera = scene.CreateObject("Main Camera");
            // The tag marks this as the main camera, which the tests fetch through
            // Camera::GetMain.
            camera.SetTag(Engine::Camera::kMainCameraTag);
            camera.GetTransform().SetPosition({0.0f, 4.0f, -10.0f});
            camera.AddComponent<Engine::Camera>();

            Engine::GameObject& ground = scene.CreateObject("Ground");
            // A centre at -0.25 with a height of 0.5 puts the top at y = 0, where bots and
            // waypoints stand. The ground reaches 15 units from the origin along x and z.
            ground.AddComponent<Engine::NavMeshSurface>(glm::vec3(0.0f, -0.25f, 0.0f),
                                                        glm::vec3(30.0f, 0.5f, 30.0f));

            Engine::GameObject& waypointsObject = scene.CreateObject("Waypoints");
            waypoints = &waypointsObject.AddComponent<WayPointsSystem>();
            for (std::size_t i = 0; i < layout.waypoints.size(); ++i) {
                Engine::GameObject& w = scene.CreateObject("Waypoint " + std::to_string(i + 1),
                                                           &waypointsObject.GetTransform());
                w.GetTransform().SetPosition(layout.waypoints[i]);
                waypoints->waypoints.emplace_back(w);
            }
            Engine::GameObject& pointsObject = scene.CreateObject("Repair Points");
            for (std::size_t i = 0; i < layout.points.size(); ++i) {
                Engine::GameObject& p = scene.CreateObject("Point " + std::to_string(i + 1),
                                                           &pointsObject.GetTransform());
                p.GetTransform().SetPosition(layout.points[i]);
                points.push_back(&p);
            }
            for (std::size_t i = 0; i < layout.bots.size(); ++i) {
                // glm takes w first, so this is the identity rotation.
                Engine::GameObject& bot = scene.Instantiate(*assets.bot, layout.bots[i],
                                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
                // Names must differ between bots, because the trace identifies a bot by its name
                // alone.
                bot.SetName("Bot " + std::to_string(i + 1));
                bots.push_back(&bot);
            }
            pieces = &scene.CreateObject("Pieces");
        }
        for (Engine::GameObject* point : points) {
            manager->AddPoint(point);
        }
        // Comes last, when the ground is already in the scene.
        nav.Rebuild();
    }

    ~BotScene() {
        // Runs while the members still exist, so no state change can reach the hook after trace is
        // gone.
        BotStateTrace::Set(nullptr);
        rt.GetServices().Get<Engine::PreferenceStore>().Close();
    }
    BotScene(const BotScene&) = delete;
    BotScene& operator=(const BotScene&) = delete;

    // A broken piece at `position`, reported at repair point `point` (0-based) as the wall does.
    ReparableObject& Break(std::size_t point, glm::vec3 position) {
        Engine::GameObject& object =
            scene.CreateObject("Piece " + std::to_string(++pieceCount), &pieces->GetTransform());
        object.GetTransform().SetPosition(position);
        ReparableObject& piece = object.AddComponent<ReparableObject>();
        // A broken piece is hidden until the repair callback below turns it on again.
        object.SetActive(false);
        Engine::Handle<ReparableObject> handle(piece);
        // The repair callback comes first and the start callback second. Both have the same
        // signature, so swapping them would still compile and would mislabel the records.
        manager->AddDestroyed(
            points.at(point), handle,
            [this](Engine::Handle<ReparableObject> p) {
                wall.push_back({rt.GetClock().gameTime, "repair", p->GetGameObject().GetName()});
                p->GetGameObject().SetActive(true);
            },
            [this](Engine::Handle<ReparableObject> p) {
                wall.push_back({rt.GetClock().gameTime, "start", p->GetGameObject().GetName()});
            });
        return piece;
    }

    void Run(double seconds) { rt.RunSeconds(seconds, kDt); }
    // Steps until `done` holds or `limit` seconds have passed; false on the limit.
    template <class F>
    bool RunUntil(F done, double limit = 30.0) {
        // The limit counts from the present game time, not from the start of the level. The
        // condition is tested before the first step, so one that already holds returns true
        // without moving time.
        const double end = rt.GetClock().gameTime + limit;
        while (!done()) {
            if (rt.GetClock().gameTime >= end) {
                return false;
            }
            rt.Step(kDt);
        }
        return true;
    }

    [[nodiscard]] Engine::GameObject& GetBot(std::size_t i) const { return *bots.at(i); }
    [[nodiscard]] std::string GetStateOf(std::size_t i) const {
        return bots.at(i)->GetComponent<BotStateMachine>()->ActiveStateName();
    }
    // The pose is a number in the animator. The tests expect 0.1 for walking, 0.2 for running, 0.3
    // or 0.4 for looking, 0.5 for building, 0.8 for winning, 0.9 for losing, and 1.0 or 1.1 for
    // firing.
    [[nodiscard]] float GetAnimation(std::size_t i) const {
        return bots.at(i)->GetComponent<Engine::Animator>()->GetFloat("State");
    }
    [[nodiscard]] Engine::NavMeshAgent& GetAgent(std::size_t i) const {
        return *bots.at(i)->GetComponent<Engine::NavMeshAgent>();
    }
    [[nodiscard]] Project::Scripts::BotManagers::BotData& GetData(std::size_t i) const {
        return *bots.at(i)->GetComponent<Project::Scripts::BotManagers::BotData>();
    }
    // The states one bot went through, in order.
    [[nodiscard]] std::vector<std::string> GetStatesOf(std::size_t i) const {
        std::vector<std::string> out;
        // Repeated entries are kept, so a bot that walks, looks and walks again yields Walking
        // twice.
        for (const StateChange& c : trace) {
            if (c.bot == bots.at(i)->GetName()) {
                out.push_back(c.state);
            }
        }
        return out;
    }
    // When bot i first entered `state` at or after `from`; a negative time if it never did.
    [[nodiscard]] double GetEntryTime(std::size_t i, const std::string& state,
                                      double from = 0.0) const {
        // The trace is in time order, so the first match is the earliest. A caller skips earlier
        // entries with from: if Walking was entered near 0 s and again near 6 s, a from of 1.0
        // gives the second.
        for (const StateChange& c : trace) {
            if (c.bot == bots.at(i)->GetName() && c.state == state && c.t >= from) {
                return c.t;
            }
        }
        return -1.0;
    }
    // Takes "start" or "repair"; other words match nothing and give an empty list. Pieces come in
    // the order of the calls.
    [[nodiscard]] std::vector<std::string> GetWallCalls(const std::string& what) const {
        std::vector<std::string> out;
        for (const WallCall& c : wall) {
            if (c.what == what) {
                out.push_back(c.piece);
            }
        }
        return out;
    }
    // The bots that stand in the queue, oldest entry first.
    [[nodiscard]] std::vector<std::string> GetQueueOwners() const {
        std::vector<std::string> out;
        for (const auto& entry : manager->GetQueuedBots()) {
            // The queue holds receivers by another type, so the cast crosses over to the component
            // to reach its object. A null receiver casts to null and is listed as "(gone)".
            const auto* state = dynamic_cast<const Engine::Component*>(entry.receiver.Get());
            out.push_back(state != nullptr ? state->GetGameObject().GetName() : "(gone)");
        }
        return out;
    }
    [[nodiscard]] bool IsClaimed(std::size_t point) const {
        // Claimed means that the manager lists the point among its used ones; this says nothing
        // about whether a bot has arrived.
        for (const auto& p : manager->GetUsedPoints()) {
            if (p.Get() == points.at(point)) {
                return true;
            }
        }
        return false;
    }
    // Borrows the signal bus held by the first bot's idle state, so the layout needs at least one
    // bot. The signal is not limited to that bot.
    void Finish(bool win, bool finisWin) {
        bots.front()
            ->GetComponent<Project::Scripts::BotManagers::BotStates::BotIdle>()
            ->SignalBus->Fire(Project::Scripts::General::OnFinishLevel{win, finisWin});
    }
    // Degrees between where bot i faces and the horizontal direction to `target`.
    [[nodiscard]] float GetHeadingError(std::size_t i, glm::vec3 target) const {
        const Engine::Transform& t = bots.at(i)->GetTransform();
        const glm::vec3 forward = t.GetForward();
        const glm::vec3 to = target - t.GetPosition();
        // Both headings are measured around the vertical axis, so height is ignored. The remainder
        // folds the difference into half a turn either way: 175 and -175 degrees differ by 350,
        // which folds to -10 and is returned as 10.
        const float a = std::atan2(forward.x, forward.z) - std::atan2(to.x, to.z);
        return std::abs(glm::degrees(std::remainder(a, 2.0f * 3.14159265f)));
    }

    // Declared first because the subsystems and the scene below are obtained from it; it is also
    // destroyed after them.
    Engine::Runtime rt;
    Engine::PhysicsWorld& physics = rt.AddSubsystem<Engine::PhysicsWorld>();
    Engine::Navigation& nav = rt.AddSubsystem<Engine::Navigation>();
    Engine::LogCapture log;
    Engine::Scene& scene = rt.OpenEmptyScene("Level");
    // This pointer and those below do not own anything; the objects belong to the scene.
    BotsRepairManager* manager = nullptr;
    WayPointsSystem* waypoints = nullptr;
    std::vector<Engine::GameObject*> points;
    std::vector<Engine::GameObject*> bots;
    std::vector<StateChange> trace;
    std::vector<WallCall> wall;

private:
    Engine::GameObject* pieces = nullptr;
    int pieceCount = 0;
};

}  // namespace BotTest

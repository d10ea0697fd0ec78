// A whole frame of a level with 100 bots before a wall of 10,000 pieces with a blast every second:
// physics, navigation, the bots' states, the repair bookkeeping and the signals of the wall.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PreferenceStore.h"
#include "framework/di/MonoDI.h"
#include "framework/levels/SceneProgression.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "game/GameRegistration.h"
#include "game/bot_managers/BotConfigs.h"
#include "game/bot_managers/BotStateMachine.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/bot_managers/WayPointsSystem.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"
#include "game/system/Saves.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSide = 100;  // pieces per row and rows: unit boxes on x in [-50, 50), y up
constexpr int kBots = 100;
constexpr int kRepairPoints = 50;  // one every two metres along the wall's foot
constexpr int kWaypoints = 40;
constexpr float kBlastRadius = 1.5f;
constexpr double kWarmUpSeconds = 20.0;  // into the steady state: bots at work everywhere

// Two steps up from the path of this source, bench/Bots.cpp, is the folder that holds both bench
// and assets. The path is fixed when the source is compiled, so the source tree has to be there,
// at the same place, when the benchmark runs.
std::filesystem::path GetAssetsFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
}

// The constructor does the building and the warm-up, so a caller checks IsReady once and then
// calls Step for each frame. While IsReady is false, _wall may still be null, and GetBrokenCount
// must not be called.
class BotsLevel {
public:
    BotsLevel() {
        Engine::Log::SetConsoleEnabled(false);
        // This seeds the engine's shared generator, while _random below has its own seed. Both are
        // fixed so that runs start from the same state.
        Engine::Random::InitState(11u);
        _runtime.GetServices().Get<Engine::PreferenceStore>().Close();
        _runtime.GetServices().Get<Engine::PreferenceStore>().SetInt(
            Template::Scripts::Levels::SceneProgression::TotalFinishedScenesKey, 5);
        Project::Scripts::RegisterGame(_runtime.GetServices());
        // The loader stays: the templates it made refer to the ones they name through it.
        _loader = std::make_unique<Engine::DataLoader>(GetAssetsFolder(), _runtime.GetServices());
        auto bot = _loader->LoadTemplate("Bot");
        auto fragments = _loader->LoadTemplate("BotFragments");
        // Leaving here keeps _ready false and the scene empty; the caller reports it instead of
        // timing an empty level.
        if (!bot.IsOk() || !fragments.IsOk()) {
            return;
        }
        {
            // The order of the builders matters for repeatable runs: the waypoints take the first
            // draws from _random, the bots the next ones and the blasts the rest. Swapping
            // BuildGround and BuildBots would move them all. The braces end the build scope before
            // navigation is rebuilt and the first frame runs.
            Engine::Scene::BuildScope build(_scene);
            BuildSystem(*fragments.value);
            BuildGround();
            BuildWall();
            BuildBots(**bot.value);
        }
        // The surface from BuildGround has to exist by now. If the rebuild fails, the warm-up is
        // skipped as well.
        _ready = _navigation.Rebuild();
        // The limit is game time, so at 1/60 s a frame this is about 1200 frames. They include the
        // blasts due at 1, 2 and so on to 19 seconds; the one due at 20 falls in the first frame
        // after the warm-up.
        while (_ready && _runtime.GetClock().gameTime < kWarmUpSeconds) {
            Step();
        }
    }
    ~BotsLevel() {
        _runtime.GetServices().Get<Engine::PreferenceStore>().Close();
        Engine::Log::SetConsoleEnabled(true);
    }

    [[nodiscard]] bool IsReady() const noexcept { return _ready; }

    // One frame; a blast at the top of every second of game time.
    void Step() {
        if (_runtime.GetClock().gameTime >= _nextBlast) {
            // Adding to the due time, not to the current time, keeps the blasts from drifting: one
            // fired at 1.01 s still leaves the next due at 2.0 s.
            _nextBlast += 1.0;
            // The blast comes before the runtime's step, so the frame that is timed also holds the
            // pieces' breaking and the first reactions to it.
            Blast();
        }
        _runtime.Step(kFrame);
    }

    // The name must match the machine's own exactly; an unknown one gives 0, not an error. This
    // searches the scene, so it belongs outside the timed loop.
    [[nodiscard]] int GetBotCount(std::string_view state) const {
        int n = 0;
        for (const auto* machine :
             _scene.FindObjectsOfType<Project::Scripts::BotManagers::BotStateMachine>()) {
            n += machine->ActiveStateName() == state ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] int GetBrokenCount() const {
        return static_cast<int>(_wall->GetDestroyedObjects().size());
    }

private:
    void BuildSystem(const std::shared_ptr<const Engine::Template>& fragments) {
        Engine::GameObject& system = _scene.CreateObject("System");
        system.AddComponent<Template::Scripts::DI::MonoDI>();
        system.AddComponent<Template::Scripts::RuntimeUtils::WaitSystem>();
        auto& configs = system.AddComponent<Project::Scripts::System::Configs>();
        auto level = std::make_shared<Project::Scripts::Data::Configs>();
        level->destroyTime = 8.0f;
        configs.levelConfig = level;
        auto botConfigs = std::make_shared<Project::Scripts::BotManagers::BotConfigs>();
        botConfigs->RepairTime = 2.0f;
        configs.BotConfigs = botConfigs;
        auto general = std::make_shared<Project::Scripts::Data::GeneralConfigs>();
        general->BotFragments = fragments;
        configs.GConfigs = general;
        system.AddComponent<Project::Scripts::System::Saves>();
        system.AddComponent<Project::Scripts::System::LevelManager>();
        system.AddComponent<Project::Scripts::BotManagers::BotsRepairManager>();
    }

    void BuildGround() {
        Engine::GameObject& ground = _scene.CreateObject("Ground");
        // Read as centre and size, the slab spans x from -52 to 52 and z from -16 to -1, with its
        // top at y = 0. The drawn points and the repair points at z = -1.3 lie within it, so a
        // change here has to keep them inside.
        ground.AddComponent<Engine::NavMeshSurface>(glm::vec3(0.0f, -0.25f, -8.5f),
                                                    glm::vec3(104.0f, 0.5f, 15.0f));
        Engine::GameObject& waypoints = _scene.CreateObject("Waypoints");
        auto& system = waypoints.AddComponent<Project::Scripts::BotManagers::WayPointsSystem>();
        for (int i = 0; i < kWaypoints; ++i) {
            Engine::GameObject& w = _scene.CreateObject("Waypoint", &waypoints.GetTransform());
            w.GetTransform().SetPosition(DrawGroundPoint());
            system.waypoints.emplace_back(w);
        }
    }

    void BuildWall() {
        Engine::GameObject& wall = _scene.CreateObject("Wall");
        _wall = &wall.AddComponent<Project::Scripts::General::Reparable>();
        Engine::GameObject& points = _scene.CreateObject("Repair Points");
        for (int i = 0; i < kRepairPoints; ++i) {
            Engine::GameObject& p = _scene.CreateObject("Repair Point", &points.GetTransform());
            // The points run from x = -49 for i = 0 to x = 49 for i = 49, just in front of the
            // wall.
            p.GetTransform().SetPosition({-49.0f + 2.0f * static_cast<float>(i), 0.0f, -1.3f});
            _wall->repairPoints.emplace_back(p);
        }
        for (int y = 0; y < kSide; ++y) {
            Engine::GameObject& row = _scene.CreateObject("Row", &wall.GetTransform());
            row.GetTransform().SetLocalPosition({0.0f, 0.5f + static_cast<float>(y), 0.0f});
            for (int x = 0; x < kSide; ++x) {
                Engine::GameObject& piece = _scene.CreateObject("Piece", &row.GetTransform());
                piece.GetTransform().SetLocalPosition({-49.5f + static_cast<float>(x), 0.0f, 0.0f});
                // Boxes of 0.98 at a spacing of 1 leave a gap of 0.02, so neighbours do not touch.
                piece.AddComponent<Engine::BoxCollider>(glm::vec3(0.98f));
                piece.AddComponent<Project::Scripts::General::ReparableObject>();
            }
        }
    }

    void BuildBots(const Engine::Template& bot) {
        for (int i = 0; i < kBots; ++i) {
            _scene.Instantiate(bot, DrawGroundPoint(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }

    // As a projectile's blast does: every piece in the sphere takes more than its health.
    void Blast() {
        std::uniform_real_distribution<float> across(-45.0f, 45.0f);
        std::uniform_real_distribution<float> up(0.5f, 6.0f);
        // The centre lies almost on the wall's front face at z = -0.49. With y below 6 and a
        // radius of 1.5 the sphere stays under 7.5, so it reaches only the lowest eight rows.
        const glm::vec3 center(across(_random), up(_random), -0.5f);
        for (Engine::Collider* collider : _physics.OverlapSphere(center, kBlastRadius)) {
            // The sphere can also take in colliders that are not pieces; those are passed over.
            if (auto* piece =
                    collider->GetComponent<Project::Scripts::General::ReparableObject>()) {
                piece->AddDamage(1000.0f);
            }
        }
    }

    glm::vec3 DrawGroundPoint() {
        std::uniform_real_distribution<float> across(-48.0f, 48.0f);
        std::uniform_real_distribution<float> depth(-14.0f, -3.0f);
        // The braces fix the order of the draws, x before depth, which keeps the sequence the
        // same.
        return {across(_random), 0.0f, depth(_random)};
    }

    // Declared before _runtime so that it is destroyed after it: the scene and its objects are
    // gone before the loader their templates refer to.
    std::unique_ptr<Engine::DataLoader> _loader;
    Engine::Runtime _runtime;
    // These three initialisers use _runtime, so they must stay below it. They also add both
    // subsystems before the scene is opened.
    Engine::PhysicsWorld& _physics = _runtime.AddSubsystem<Engine::PhysicsWorld>();
    Engine::Navigation& _navigation = _runtime.AddSubsystem<Engine::Navigation>();
    Engine::Scene& _scene = _runtime.OpenEmptyScene("Level");
    Project::Scripts::General::Reparable* _wall = nullptr;
    std::mt19937 _random{20240611u};
    double _nextBlast = 1.0;
    bool _ready = false;
};

// One frame of the level in its steady state.
void BotsFrame(benchmark::State& state) {
    // Built outside the loop, so building and warm-up are not timed, though they are repeated
    // whenever the library calls this function again with another iteration count.
    BotsLevel level;
    if (!level.IsReady()) {
        state.SkipWithError("the level could not be built");
        return;
    }
    for (auto _ : state) {
        // About one frame in 60 carries a blast, so the reported time is an average over quiet
        // frames and blast frames.
        level.Step();
    }
    // The counters show the level after the last frame, not averages over the run.
    state.counters["building"] = level.GetBotCount("Building");
    state.counters["walking"] = level.GetBotCount("Walking");
    state.counters["looking"] = level.GetBotCount("Looking");
    state.counters["running"] = level.GetBotCount("GoToBuild");
    state.counters["broken"] = level.GetBrokenCount();
}

}  // namespace

BENCHMARK(BotsFrame)->Unit(benchmark::kMicrosecond);

// One blast into a wall of 10,000 pieces (100 rows of 100) that breaks 100 of them: the time from
// the projectile's contact to the last signal of the last break. Each break reports to the wall
// bar and the level, leaves its particles and hands the piece to the bots' bookkeeping. Between
// iterations, untimed, the bookkeeping rebuilds the pieces through the wall, as bots do.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Camera.h"
#include "engine/core/Contact.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/visuals/SpriteRenderer.h"
#include "framework/di/MonoDI.h"
#include "framework/runtime_utils/WaitSystem.h"
#include "game/bot_managers/BotsRepairManager.h"
#include "game/general/Reparable.h"
#include "game/general/ReparableObject.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"
#include "game/system/Saves.h"
#include "game/utils/HBar.h"
#include "game/weapon/Weapon.h"

namespace {

constexpr int kSide = 100;
constexpr int kBroken = 100;

using Project::Scripts::General::Reparable;
using Project::Scripts::General::ReparableObject;

// A burst of particles with a second one below it, as the game's break and blast effects are.
std::shared_ptr<const Engine::Template> Burst(const std::string& name) {
    auto part = [](int count) {
        return [count](Engine::GameObject& o) -> Engine::Component& {
            auto& e = o.AddComponent<Engine::ParticleEffect>();
            e.GetSettings().looping = false;
            e.GetSettings().emissionRate = 0;
            e.GetSettings().burstCount = count;
            return e;
        };
    };
    Engine::ObjectDescription root;
    root.name = name;
    root.components.push_back({"ParticleEffect", part(16), nullptr});
    Engine::ObjectDescription child;
    child.name = "Dust";
    child.components.push_back({"ParticleEffect", part(10), nullptr});
    root.children.push_back(std::move(child));
    return std::make_shared<Engine::Template>(name, std::move(root));
}

struct BlastFixture {
    BlastFixture() {
        Engine::Log::SetConsoleEnabled(false);
        rt.AddSubsystem<Engine::PhysicsWorld>();
        scene = &rt.OpenEmptyScene("Wall");
        {
            Engine::Scene::BuildScope build(*scene);
            Engine::GameObject& system = scene->CreateObject("System");
            system.AddComponent<Template::Scripts::DI::MonoDI>();
            system.AddComponent<Template::Scripts::RuntimeUtils::WaitSystem>();
            auto& configs = system.AddComponent<Project::Scripts::System::Configs>();
            auto level = std::make_shared<Project::Scripts::Data::Configs>();
            level->destroyTime = 1e9f;  // no loss while the benchmark rebuilds between blasts
            configs.levelConfig = level;
            auto general = std::make_shared<Project::Scripts::Data::GeneralConfigs>();
            general->DestroyParticles = Burst("PieceBreak");
            configs.GConfigs = general;
            system.AddComponent<Project::Scripts::System::Saves>();
            system.AddComponent<Project::Scripts::System::LevelManager>();
            bots = &system.AddComponent<Project::Scripts::BotManagers::BotsRepairManager>();

            Engine::GameObject& camera = scene->CreateObject("Main Camera");
            camera.SetTag(Engine::Camera::kMainCameraTag);
            camera.GetTransform().SetPosition({0, 50, -120});
            camera.AddComponent<Engine::Camera>();

            Engine::GameObject& wallObject = scene->CreateObject("Wall");
            wall = &wallObject.AddComponent<Reparable>();
            for (int i = 0; i < 3; ++i) {
                Engine::GameObject& point = scene->CreateObject("Repair Point");
                point.GetTransform().SetPosition({-30.0f + 30.0f * static_cast<float>(i), 0, -3});
                points.emplace_back(point);
                wall->repairPoints.emplace_back(point);
            }
            for (int y = 0; y < kSide; ++y) {
                Engine::GameObject& row = scene->CreateObject("Row", &wallObject.GetTransform());
                row.GetTransform().SetLocalPosition({0, static_cast<float>(y) + 0.5f, 0});
                for (int x = 0; x < kSide; ++x) {
                    Engine::GameObject& piece = scene->CreateObject("Piece", &row.GetTransform());
                    piece.GetTransform().SetLocalPosition(
                        {static_cast<float>(x - kSide / 2) + 0.5f, 0, 0});
                    piece.AddComponent<Engine::BoxCollider>(glm::vec3(1.0f));
                    piece.AddComponent<ReparableObject>();
                }
            }

            Engine::GameObject& barObject = scene->CreateObject("WallBar");
            auto& sprite = barObject.AddComponent<Engine::SpriteRenderer>();
            sprite.size = {3.0f, 0.3f};
            barObject.AddComponent<Project::Scripts::Utils::HBar>().barr = sprite;

            // The projectile as it touches the wall's face near the middle, a little off the
            // pieces' corners so that one sphere takes in exactly the pieces asked for.
            Engine::GameObject& projectile = scene->CreateObject("Projectile");
            projectile.GetTransform().SetPosition({0.2f, 50.2f, -0.8f});
            weapon = &projectile.AddComponent<Project::Scripts::Weapon::Weapon>();
            weapon->Explosion = Burst("Blast");
            weapon->Damage = 1000;
            projectile.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
            projectile.AddComponent<Engine::SphereCollider>(0.3f);
        }
        rt.Step(1.0f / 60.0f);
        weapon->Radius = FindRadiusThatReaches(kBroken);
        struck = scene->FindObjectsOfType<ReparableObject>().at(kSide / 2 * kSide + kSide / 2);
    }

    // The sphere's radius around the projectile that takes in exactly `count` pieces.
    float FindRadiusThatReaches(std::size_t count) const {
        const glm::vec3 at = weapon->GetTransform().GetPosition();
        float low = 0.0f;
        float high = 20.0f;
        for (int i = 0; i < 40; ++i) {
            const float mid = (low + high) / 2;
            // One of the colliders found is the projectile's own.
            if (rt.GetSubsystem<Engine::PhysicsWorld>()->OverlapSphere(at, mid).size() - 1 <
                count) {
                low = mid;
            } else {
                high = mid;
            }
        }
        if (rt.GetSubsystem<Engine::PhysicsWorld>()->OverlapSphere(at, high).size() - 1 != count) {
            Engine::Log::Error("no blast radius reaches exactly the pieces asked for");
            std::abort();
        }
        return high;
    }

    // What the bots do between blasts, and the effects' copies removed as their time would.
    void RebuildAndTidy() {
        for (const auto& point : points) {
            while (auto data = bots->GetReparablePoint(point)) {
                bots->Repair(data);
            }
        }
        for (Engine::GameObject* root : scene->GetRootObjects()) {
            if (root->GetComponent<Engine::ParticleEffect>() != nullptr) {
                scene->Destroy(*root);
            }
        }
        weapon->GetGameObject().SetActive(true);
        rt.Step(0.001f);
        // Rebuilt pieces enter the physics world now, not inside the next blast.
        (void)rt.GetSubsystem<Engine::PhysicsWorld>()->OverlapSphere({0, -100, 0}, 0.1f);
    }

    Engine::Runtime rt;
    Engine::Scene* scene = nullptr;
    Reparable* wall = nullptr;
    Project::Scripts::BotManagers::BotsRepairManager* bots = nullptr;
    Project::Scripts::Weapon::Weapon* weapon = nullptr;
    ReparableObject* struck = nullptr;
    std::vector<Engine::Handle<Engine::GameObject>> points;
};

void BM_BlastBreaks100Of10000Pieces(benchmark::State& state) {
    BlastFixture f;
    const Engine::Contact contact{f.struck->GetGameObject(),
                                  f.struck->GetGameObject().GetComponent<Engine::BoxCollider>(),
                                  f.weapon->GetTransform().GetPosition(),
                                  {0, 0, -1}};
    std::size_t broken = 0;
    for (auto _ : state) {
        f.weapon->OnContactBegin(contact);
        state.PauseTiming();
        broken = f.wall->GetDestroyedObjects().size();
        if (broken != kBroken) {
            state.SkipWithError("the blast did not break the pieces asked for");
            break;
        }
        f.RebuildAndTidy();
        state.ResumeTiming();
    }
    state.counters["broken"] = static_cast<double>(broken);
}
BENCHMARK(BM_BlastBreaks100Of10000Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace

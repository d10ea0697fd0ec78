// What the player sees of a launch: the drawn model's flight and the blast shown on its arrival,
// while the projectile, its contact and its blast stay as they are.

#include "game/weapon/ProjectileModel.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/camera/CameraShake.h"
#include "game/general/WallScene.h"
#include "game/weapon/ChunkPool.h"
#include "game/weapon/Weapon.h"

namespace {

using Project::Scripts::CameraShake;
using Project::Scripts::Weapon::ChunkPool;
using Project::Scripts::Weapon::ProjectileModel;
using Project::Scripts::Weapon::Weapon;
using WallTest::WallScene;

Engine::ComponentDescription Part(std::string type,
                                  std::function<Engine::Component&(Engine::GameObject&)> make) {
    return {std::move(type), std::move(make), nullptr};
}

// The test wall's projectile with a drawn look of its own and a model child, as the game's
// projectile templates have them.
std::shared_ptr<const Engine::Template> ModelledProjectile(
    std::shared_ptr<const Engine::Template> impact) {
    // This is a copy of the description, so the parts added below do not reach the template it
    // came from.
    Engine::ObjectDescription root = WallTest::ProjectileTemplate("Projectile")->GetRoot();
    root.components.push_back(Part("MeshRenderer", [](Engine::GameObject& o) -> Engine::Component& {
        return o.AddComponent<Engine::MeshRenderer>();
    }));
    Engine::ObjectDescription shape;
    shape.name = "Shape";
    shape.components.push_back(
        Part("MeshRenderer", [](Engine::GameObject& o) -> Engine::Component& {
            return o.AddComponent<Engine::MeshRenderer>();
        }));
    Engine::ObjectDescription model;
    model.name = "Model";
    // The maker captures the impact template by value, and this shared ownership keeps it alive
    // for as long as the description can still build copies.
    model.components.push_back(
        Part("ProjectileModel", [impact](Engine::GameObject& o) -> Engine::Component& {
            auto& m = o.AddComponent<ProjectileModel>();
            // The arrival test expects the camera shake of this same tier, so the two must change
            // together.
            m.tier = 6;
            m.impact = impact;
            return m;
        }));
    // The tree is closed from the inside out: the shape must be in the model before the model is
    // moved into the root, as a moved-from description can no longer be relied on.
    model.children.push_back(std::move(shape));
    root.children.push_back(std::move(model));
    return std::make_shared<Engine::Template>("Projectile", std::move(root));
}

// The impact flash as the game makes it: rings, which draw no random numbers.
std::shared_ptr<const Engine::Template> RingFlash() {
    return WallTest::MakeTemplate(
        "Flash", {{"ParticleEffect", [](Engine::GameObject& o) -> Engine::Component& {
                       auto& e = o.AddComponent<Engine::ParticleEffect>();
                       // An emitter shape that drew random numbers would upset the test that
                       // compares the next draw with and without the model.
                       e.GetSettings().shape = Engine::EmitterShape::Ring;
                       e.GetSettings().burstCount = 12;
                       e.GetSettings().looping = false;
                       return e;
                   }}});
}

class ProjectileModelTest : public WallScene {
protected:
    // Sets up the same weapon with or without the model, so that two runs differ in nothing else.
    // The damage of 50 equals a piece's full health, so one blast breaks the three pieces.
    void BuildWith(bool modelled) {
        weapons = {WallTest::MakeWeapon(
            "Ball", 50, 1.2f,
            modelled ? ModelledProjectile(RingFlash()) : WallTest::ProjectileTemplate("Projectile"),
            WallTest::EffectTemplate("Boom"))};
        Build();
        for (WallTest::ReparableObject* piece : pieces) {
            piece->GetGameObject().AddComponent<Engine::MeshRenderer>();
        }
    }
    [[nodiscard]] ProjectileModel* GetModel() const {
        return scene->FindObjectOfType<ProjectileModel>(true);
    }
    // Where the blast went off: its effect stands where the projectile struck.
    [[nodiscard]] glm::vec3 GetBoomPosition() const {
        for (Engine::GameObject* root : scene->GetRootObjects()) {
            if (root->GetName() == "Boom") {
                return root->GetTransform().GetPosition();
            }
        }
        // ADD_FAILURE records the failure without leaving the function, which the fatal ASSERT
        // macros could not do here because a value is returned. The zero vector just lets the test
        // carry on.
        ADD_FAILURE() << "no blast effect";
        return glm::vec3(0.0f);
    }
    [[nodiscard]] bool IsBoomShown() const {
        for (Engine::GameObject* root : scene->GetRootObjects()) {
            if (root->GetName() == "Boom") {
                // The effect object exists from the contact on, so its presence alone says nothing
                // about what the player sees; the visible flag does.
                return root->GetComponent<Engine::ParticleEffect>()->visible;
            }
        }
        ADD_FAILURE() << "no blast effect";
        return false;
    }
};

}  // namespace

TEST_F(ProjectileModelTest, TheModelFliesItsArcToTheTrueContactPointAndTheBlastShowsOnItsArrival) {
    BuildWith(true);
    const glm::vec3 start = launcher->GetTransform().GetPosition();
    Launch("Ball", GetScreenPoint({0, 0.5f, 9.5f}));
    Step();
    // A handle can be asked whether its object is gone, which is how the loop below notices the
    // blast. A plain pointer would be left dangling at that moment.
    const Engine::Handle<Weapon> projectile(GetProjectiles().front());
    ProjectileModel* model = GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(projectile->GetGameObject().GetComponent<Engine::MeshRenderer>()->enabled)
        << "the projectile flies unseen";
    EXPECT_EQ(model->GetTransform().GetParent(), nullptr) << "the model flies on its own";

    // The launch came one step before this point, so that step is taken off the clock again.
    const double launched = rt.GetClock().gameTime - WallTest::kDt;
    // Negative means no contact yet, so the checks at the contact run once, in the first frame
    // without the projectile.
    double struck = -1.0;
    float highest = start.y;
    // The model is looked up afresh each time round, so the loop also ends if it has vanished. The
    // limit of 3 seconds of game time ends it if the model never arrives.
    while (GetModel() != nullptr && !GetModel()->HasArrived() && rt.GetClock().gameTime < 3.0) {
        Step();
        // A projectile is removed by its blast.
        if (struck < 0.0 && projectile.IsNone()) {
            struck = rt.GetClock().gameTime;
            EXPECT_FALSE(model->HasArrived());
            EXPECT_EQ(signals->GetCount("Destroy"), 3) << "the pieces break at the contact";
            EXPECT_FALSE(IsBoomShown()) << "the blast's particles wait for the model";
            EXPECT_EQ(ChunkPool::For(*scene).GetActiveCount(), 3)
                << "the broken pieces stay drawn, as stand-ins";
        }
        // The model pointer still holds after the step in which it arrives, because the model
        // lingers for kLingerTime before it is removed.
        highest = std::max(highest, model->GetTransform().GetPosition().y);
    }
    ASSERT_GT(struck, 0.0);
    ASSERT_TRUE(model->HasArrived());
    // The small allowance is for rounding in the summed frame times.
    EXPECT_GE(rt.GetClock().gameTime - launched, model->flightTime - 1e-4);
    EXPECT_LT(struck, rt.GetClock().gameTime);
    EXPECT_EQ(model->GetTransform().GetPosition(), GetBoomPosition())
        << "the model arrives exactly where the projectile struck";
    EXPECT_GT(highest, start.y + 0.5f) << "through a readable arc";
    EXPECT_TRUE(IsBoomShown());
    EXPECT_EQ(ChunkPool::For(*scene).GetActiveCount(), 3 * ChunkPool::kChunksPerPiece);
    EXPECT_EQ(GetCopyCount("Flash"), 1);
    const auto* shake = camera->GetGameObject().GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    EXPECT_FLOAT_EQ(shake->GetStrength(), ProjectileModel::ShakeStrength(6));

    RunFor(ProjectileModel::kLingerTime + 0.1);
    EXPECT_EQ(GetModel(), nullptr) << "gone once its trail has faded";
}

TEST_F(ProjectileModelTest, TheModelChangesNothingTheGameDoes) {
    // Both runs start from the same seed and a newly built scene. The random value in the result
    // is the next draw after two seconds of play, so it matches only if both runs drew equally
    // many numbers before it. The plain run has no model at all and serves as the measure for the
    // other.
    auto run = [this](bool modelled) {
        Engine::Random::InitState(321);
        BuildWith(modelled);
        Launch("Ball", GetScreenPoint({0.4f, 0.5f, 9.5f}));
        RunFor(2.0);
        std::vector<float> health;
        for (const WallTest::ReparableObject* piece : pieces) {
            health.push_back(piece->curH);
        }
        return std::make_tuple(signals->GetTexts(), health, GetBoomPosition(),
                               Engine::Random::Value(),
                               rt.GetServices().Get<Engine::Haptics>().GetPlayedTypes());
    };
    const auto plain = run(false);
    const auto modelled = run(true);
    EXPECT_EQ(std::get<0>(modelled), std::get<0>(plain));
    EXPECT_EQ(std::get<1>(modelled), std::get<1>(plain));
    EXPECT_EQ(std::get<2>(modelled), std::get<2>(plain));
    EXPECT_EQ(std::get<3>(modelled), std::get<3>(plain)) << "no draw from the random numbers";
    EXPECT_EQ(std::get<4>(modelled), std::get<4>(plain)) << "the haptic as before";
}

TEST(ProjectileModel, TheArcStartsAndEndsExactlyOnItsPointsAndRisesInTheMiddle) {
    const glm::vec3 from{0.0f, 1.2f, -7.0f};
    const glm::vec3 to{1.0f, 2.0f, 3.5f};
    struct Case {
        float progress;
        glm::vec3 point;
    };
    // Progress outside 0 to 1 is held to the end points, so -1 gives the start and 2 the end.
    // Halfway, the straight line is at (0.5, 1.6, -1.75) and the full height of 1.5 lifts it to y
    // 3.1.
    for (const Case c : {Case{-1.0f, from}, Case{0.0f, from}, Case{1.0f, to}, Case{2.0f, to},
                         Case{0.5f, (from + to) * 0.5f + glm::vec3(0.0f, 1.5f, 0.0f)}}) {
        const glm::vec3 p = ProjectileModel::ArcPoint(from, to, 1.5f, c.progress);
        EXPECT_NEAR(glm::distance(p, c.point), 0.0f, 1e-5f) << c.progress;
    }
    // Exact equality, which the tolerance above does not prove. The flight test depends on it when
    // it compares the model's final position with the blast's.
    EXPECT_EQ(ProjectileModel::ArcPoint(from, to, 1.5f, 1.0f), to);
}

TEST(ProjectileModel, HigherTiersShakeHarderUpToFullStrength) {
    // Starting from zero makes the first comparison demand that even tier 1 shakes a little. After
    // the loop this holds the strength of tier 11, where the scale reaches 1; tier 40 must not go
    // beyond it.
    float last = 0.0f;
    for (int tier = 1; tier <= 11; ++tier) {
        EXPECT_GT(ProjectileModel::ShakeStrength(tier), last) << tier;
        last = ProjectileModel::ShakeStrength(tier);
    }
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_FLOAT_EQ(ProjectileModel::ShakeStrength(40), 1.0f);
}

// The launcher: which projectile it makes, where it points it, the blast values it gives it and
// the throw; and the launches it refuses.

#include "game/weapon/WeaponsController.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "game/general/WallScene.h"

namespace {

using Project::Scripts::Weapon::Weapon;
using WallTest::WallScene;

// Adds two helpers to the wall scene. Both read the built scene, so a test calls Build before
// using them.
class Launcher : public WallScene {
protected:
    // The launcher's one projectile; fails the test when there is not exactly one.
    Weapon& GetOnlyProjectile() {
        auto all = GetProjectiles();
        EXPECT_EQ(all.size(), 1u);
        return *all.back();
    }
    // Works out the expected throw direction separately from the launcher code. The ray starts at
    // the camera but the result starts at the launcher, so it generally differs from the ray's own
    // direction. With no hit, the point 1000 units along the ray stands in for the target.
    glm::vec3 GetAimedDirection(glm::vec2 screen) {
        const Engine::Ray ray = camera->ScreenPointToRay(screen);
        auto hit = rt.GetSubsystem<Engine::PhysicsWorld>()->Raycast(ray, 1000.0f);
        const glm::vec3 aim = hit ? hit->point : ray.GetPoint(1000.0f);
        return glm::normalize(aim - launcher->GetTransform().GetPosition());
    }
};

TEST_F(Launcher, ThrowsTheWeaponsProjectileFromTheLauncherAtThePointUnderTheFinger) {
    Build();
    const glm::vec2 screen = GetScreenPoint({0.6f, 0.8f, 9.5f});
    // Taken before the launch, while the ray cannot yet meet the new projectile.
    const glm::vec3 expected = GetAimedDirection(screen);
    Launch("Bomb", screen);
    Weapon& weapon = GetOnlyProjectile();
    EXPECT_EQ(weapon.GetTransform().GetPosition(), launcher->GetTransform().GetPosition());
    // The dot product of two unit vectors is 1 only when they point the same way; a tolerance of
    // 1e-5 allows about a quarter of a degree.
    EXPECT_NEAR(glm::dot(weapon.GetTransform().GetForward(), expected), 1.0f, 1e-5f);
    auto* body = weapon.GetComponent<Engine::Rigidbody>();
    // The length of the difference checks speed and direction together.
    EXPECT_NEAR(glm::length(body->GetVelocity() - expected * 70.0f), 0.0f, 1e-3f)
        << "a velocity change of 70 along the forward axis";
    EXPECT_FLOAT_EQ(weapon.Radius, 1.5f);
    EXPECT_FLOAT_EQ(weapon.Damage, 35.0f);
}

TEST_F(Launcher, ARayThatHitsNothingAimsAlongTheRay) {
    Build();
    const glm::vec2 screen = GetScreenPoint({-2.0f, 6.0f, 12.0f});  // the sky above the wall
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    // Stops the test if the ray does hit something, because the aim would then come from the hit
    // point and the no-hit case would go untested.
    ASSERT_FALSE(rt.GetSubsystem<Engine::PhysicsWorld>()->Raycast(ray, 1000.0f).has_value());
    Launch("Ball", screen);
    const glm::vec3 toFarPoint =
        glm::normalize(ray.GetPoint(1000.0f) - launcher->GetTransform().GetPosition());
    EXPECT_NEAR(glm::dot(GetOnlyProjectile().GetTransform().GetForward(), toFarPoint), 1.0f, 1e-5f)
        << "toward the finger, not toward the world's origin";
}

TEST_F(Launcher, TheTutorialLevelsGiveTheirOwnBlastValues) {
    struct Case {
        const char* what;
        int levelNumber;
        bool lessonStored;  // the first level's lesson, stored by the first launch
        const char* weapon;
        float radius;
        float damage;
    };
    // While the first level's lesson is pending, every weapon listed gets radius 100; on the
    // second level only Rocket does. Damage differs between rows for Ball alone: 25 during the
    // lesson, 20 otherwise.
    const Case cases[] = {
        {"first level, level-1 weapon", 1, false, "Ball", 100, 25},
        {"first level, other weapon", 1, false, "Bomb", 100, 35},
        {"first level after its first launch", 1, true, "Ball", 1.2f, 20},
        {"second level, level-3 weapon", 2, false, "Rocket", 100, 50},
        {"second level, level-2 weapon", 2, false, "Bomb", 1.5f, 35},
        {"second level, level-1 weapon", 2, false, "Ball", 1.2f, 20},
        {"another level, level-1 weapon", 3, false, "Ball", 1.2f, 20},
        {"another level, level-3 weapon", 5, false, "Rocket", 1.8f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the stored lesson before each row. Otherwise the first row's launch would leave
        // it stored, and the second row would expect 100 but get Bomb's usual 1.5.
        rt.GetServices().Get<Engine::PreferenceStore>().DeleteAll();
        levelNumber = c.levelNumber;
        Build();
        if (c.lessonStored) {
            // Must come after the wipe and before the launch, so that this launch already counts
            // as a later one.
            saves->FirstLevelOneFinished();
        }
        Launch(c.weapon, GetScreenPoint({0, 0.5f, 9.5f}));
        EXPECT_FLOAT_EQ(GetOnlyProjectile().Radius, c.radius);
        EXPECT_FLOAT_EQ(GetOnlyProjectile().Damage, c.damage);
    }
}

// Unlike the first level, where the first launch ends the special values, the second launch here
// must still get radius 100.
TEST_F(Launcher, TheSecondTutorialLevelKeepsItsValuesForEveryLaunch) {
    levelNumber = 2;
    Build();
    Launch("Rocket", GetScreenPoint({0, 0.5f, 9.5f}));
    Launch("Rocket", GetScreenPoint({0, 0.5f, 9.5f}));
    for (Weapon* weapon : GetProjectiles()) {
        EXPECT_FLOAT_EQ(weapon->Radius, 100.0f);
        EXPECT_FLOAT_EQ(weapon->Damage, 50.0f);
    }
}

TEST_F(Launcher, WhatCannotBeLaunchedIsRefusedWithAnErrorLine) {
    struct Case {
        const char* what;
        const char* weapon;
        bool camera;
        const char* logged;
    };
    const Case cases[] = {
        {"a weapon the configuration does not know", "Cannon", true, "no weapon of that name"},
        {"a projectile without Weapon", "Loose", true, "has no Weapon"},
        {"a projectile without physics body", "Stone", true, "has no Rigidbody"},
        {"a weapon without projectile", "Empty", true, "has no projectile template"},
        {"no main camera to aim with", "Ball", false, "no main camera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Build, with one defect per faulty weapon. The template flags say whether it
        // carries a Weapon and a Rigidbody, in that order.
        weapons = {WallTest::MakeWeapon("Ball", 20, 1.2f),
                   WallTest::MakeWeapon("Loose", 20, 1.2f,
                                        WallTest::ProjectileTemplate("NoWeapon", false, true)),
                   WallTest::MakeWeapon("Stone", 20, 1.2f,
                                        WallTest::ProjectileTemplate("NoBody", true, false)),
                   WallTest::MakeWeapon("Empty", 20, 1.2f)};
        // Relies on Empty being last in the list.
        weapons.back()->Prefab = nullptr;
        withCamera = c.camera;
        Build();
        // Drops anything logged during Build, so the matches below come from the launch.
        log.Clear();
        // A literal screen position, as the last row has no camera to project a world point
        // through.
        Launch(c.weapon, {540, 960});
        Step();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.weapon));
        EXPECT_TRUE(GetProjectiles(false).empty());
        // Catches a leftover from Loose, which has a body but no Weapon to be found by; a leftover
        // from Stone is the reverse and shows up in the projectile check.
        EXPECT_EQ(scene->FindObjectsOfType<Engine::Rigidbody>().size(), 0u);
    }
}

}  // namespace

// The bots' gun: a bullet toward the camera, fast, gone after 20 seconds.

#include "game/weapon/AKWeapon.h"

#include <gtest/gtest.h>

#include "game/general/WallScene.h"

namespace {

using WallTest::WallScene;

class Gun : public WallScene {
protected:
    // Makes a bot at the given place with a muzzle 1.2 above it and 0.3 further along z: for {3,
    // 0, 8} that is {3, 1.2, 8.3}. The bullet template has a body without gravity, so a shot is
    // not pulled off its line.
    Project::Scripts::AKWeapon& MakeGun(glm::vec3 at) {
        Engine::GameObject& bot = scene->CreateObject("Bot");
        bot.GetTransform().SetPosition(at);
        Engine::GameObject& muzzle = scene->CreateObject("Muzzle", &bot.GetTransform());
        muzzle.GetTransform().SetLocalPosition({0, 1.2f, 0.3f});
        auto& gun = bot.AddComponent<Project::Scripts::AKWeapon>();
        gun.firePoint = muzzle;
        gun.bullet = WallTest::MakeTemplate(
            "Bullet", {{"Rigidbody", [](Engine::GameObject& o) -> Engine::Component& {
                            auto& body = o.AddComponent<Engine::Rigidbody>();
                            body.SetUseGravity(false);
                            return body;
                        }}});
        return gun;
    }
};

TEST_F(Gun, ShootsABulletFromTheMuzzleAtTheCameraAndRemovesItAfterTwentySeconds) {
    Build();
    auto& gun = MakeGun({3, 0, 8});
    gun.Fire();
    Engine::GameObject* bullet = scene->FindByName("Bullet");
    ASSERT_NE(bullet, nullptr);
    const Engine::Transform& muzzle = gun.firePoint->GetTransform();
    EXPECT_EQ(bullet->GetTransform().GetPosition(), muzzle.GetPosition());
    const glm::vec3 toCamera =
        glm::normalize(camera->GetTransform().GetPosition() - muzzle.GetPosition());
    // Firing turns the muzzle itself toward the camera, and the bullet takes over that direction.
    EXPECT_NEAR(glm::dot(muzzle.GetForward(), toCamera), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(bullet->GetTransform().GetForward(), toCamera), 1.0f, 1e-5f);
    auto* body = bullet->GetComponent<Engine::Rigidbody>();
    // Compares whole vectors, so both the direction and the speed of 150 units a second are held
    // to.
    EXPECT_NEAR(glm::length(body->GetVelocity() - toCamera * 150.0f), 0.0f, 1e-3f);
    // 19.9 s and then 0.2 s more put one check on each side of the 20 s limit.
    RunFor(19.9);
    EXPECT_EQ(GetCopyCount("Bullet"), 1);
    RunFor(0.2);
    EXPECT_EQ(GetCopyCount("Bullet"), 0);
}

TEST_F(Gun, AGunWithoutMuzzleOrBulletShootsNothing) {
    Build();
    auto& gun = MakeGun({3, 0, 8});
    gun.bullet = nullptr;
    gun.Fire();
    // A second gun is made just for its bullet template, so that the missing muzzle is now the
    // sole reason not to shoot.
    gun.bullet = MakeGun({2, 0, 8}).bullet;
    gun.firePoint = nullptr;
    gun.Fire();
    EXPECT_EQ(GetCopyCount("Bullet"), 0);
}

}  // namespace

// The level checker's rules for what is thrown and shot: a projectile template that can fly and
// strike, and a bot gun with a muzzle and a bullet that can be pushed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/data/DataLoader.h"
#include "game/system/SystemRegistration.h"
#include "game/weapon/WeaponRegistration.h"

namespace {

// The registries are static: they are filled on the first call and outlive the loaders that are
// given them. Registering happens once, however many tests ask for a loader.
Engine::DataLoader MakeLoader() {
    struct Registries {
        Engine::ComponentRegistry components;
        Engine::ConfigRegistry configs;
        Registries() {
            Engine::RegisterEngineComponents(components);
            Project::Scripts::Weapon::RegisterWeaponComponents(components);
            Project::Scripts::System::RegisterSystemConfigs(configs);
        }
    };
    static Registries registries;
    // The directory macro has to be a string literal, since it is joined to the path by placing
    // the two side by side.
    return Engine::DataLoader(WALLSMASH_TEST_DIR "/fixtures/checks", registries.components,
                              registries.configs);
}

// Turns a load result into plain lines in the order of its problems. A template, so it accepts
// what LoadConfig and LoadScene return, as long as there are problems with a ToString.
template <class Result>
std::vector<std::string> LinesOf(const Result& result) {
    std::vector<std::string> lines;
    for (const auto& p : result.problems) {
        lines.push_back(p.ToString());
    }
    return lines;
}

}  // namespace

TEST(WeaponChecks, AProjectileCarriesWeaponBodyAndOneColliderOnItsRoot) {
    Engine::DataLoader loader = MakeLoader();
    // An empty list means that the checker found nothing to report.
    EXPECT_EQ(LinesOf(loader.LoadConfig("Good")), std::vector<std::string>{});
    EXPECT_EQ(LinesOf(loader.LoadConfig("Unthrown")), std::vector<std::string>{})
        << "a weapon without projectile is refused at launch, not here";
    // Three lines for one template: the rules are checked independently, and the first failure
    // does not hide the others. The comparison also fixes their order.
    EXPECT_EQ(
        LinesOf(loader.LoadConfig("Decoyed")),
        (std::vector<std::string>{
            R"(configs/Decoyed.json: field "Prefab": the projectile template "Decoy" has no Weapon on its root object)",
            R"(configs/Decoyed.json: field "Prefab": the projectile template "Decoy" has no Rigidbody on its root object)",
            R"(configs/Decoyed.json: field "Prefab": the projectile template "Decoy" needs exactly one collider on its root object, found 0)"}));
    // One line only, so this root passes the weapon and body rules and fails on its two colliders.
    EXPECT_EQ(
        LinesOf(loader.LoadConfig("Twinned")),
        (std::vector<std::string>{
            R"(configs/Twinned.json: field "Prefab": the projectile template "Twin" needs exactly one collider on its root object, found 2)"}));
}

TEST(WeaponChecks, ABotsGunNeedsAMuzzleAndABulletWithABody) {
    Engine::DataLoader loader = MakeLoader();
    // Broken bot fails on both fields at once. Empty bot gets no line for firePoint, and a missing
    // template is reported without a second line about its body.
    EXPECT_EQ(
        LinesOf(loader.LoadScene("Guns")),
        (std::vector<std::string>{
            R"(scenes/Guns.json: object "Broken bot", field "firePoint": a gun needs a fire point)",
            R"(scenes/Guns.json: object "Broken bot", field "bullet": the bullet template "Shell" has no Rigidbody on its root object)",
            R"(scenes/Guns.json: object "Empty bot", field "bullet": a gun needs a bullet template)"}));
}

#include "game/system/SystemRegistration.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/registry/ComponentRegistry.h"
#include "engine/registry/ConfigRegistry.h"
#include "game/camera/CameraMovement.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"
#include "game/system/LevelRules.h"
#include "game/system/PlayerInput.h"
#include "game/system/Saves.h"
#include "game/weapon/Weapon.h"

namespace Project::Scripts::System {
namespace {

// "60 s", "1e+09 s".
std::string Seconds(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(value));
    return text;
}

}  // namespace

void RegisterSystemComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Configs>("Configs")
        .Field("configList", &Configs::configList)
        .Field("levelConfig", &Configs::levelConfig)
        .Field("BotConfigs", &Configs::BotConfigs)
        .Field("GConfigs", &Configs::GConfigs)
        .Check([](const Configs& c, Engine::CheckReport& report) {
            // The supply hands out weapons by name; a name outside the list fills nothing.
            const Data::Configs* level = c.levelConfig.get();
            if (level == nullptr || level->weaponToAdd == nullptr || c.configList == nullptr) {
                return;
            }
            if (c.GetWeaponInfo(level->weaponToAdd->Name) == nullptr) {
                report.Problem("levelConfig", "its weaponToAdd \"" + level->weaponToAdd->Name +
                                                  "\" is not in the weapon list \"" +
                                                  c.configList->GetName() + "\"");
            }
        });
    registry.Register<Saves>("Saves")
        .Action("FirstLevelOneFinished", [](Saves& s) { s.FirstLevelOneFinished(); })
        .Action("FirstLevelTwoFinished", [](Saves& s) { s.FirstLevelTwoFinished(); });
    registry.Register<LevelManager>("LevelManager").Check(CheckLevel);
    registry.Register<PlayerInput>("PlayerInput").Field("cameraMove", &PlayerInput::cameraMove);
}

void RegisterSystemConfigs(Engine::ConfigRegistry& registry) {
    using Data::WeaponCreate;
    registry.Register<WeaponCreate>("WeaponCreate")
        .Field("Name", &WeaponCreate::Name)
        .Field("Damage", &WeaponCreate::Damage)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more")
        .Field("Radius", &WeaponCreate::Radius)
        .Require<float>([](float v) { return v >= 0.0f; }, "must be 0 or more")
        .Field("Explosion", &WeaponCreate::Explosion)
        .Field("Sprite", &WeaponCreate::Sprite)
        .Field("BGSprite", &WeaponCreate::BGSprite)
        .Field("Prefab", &WeaponCreate::Prefab)
        .Check([](const WeaponCreate& w, Engine::CheckReport& report) {
            // Merging looks weapons up by asset name and hands the result on as a Name.
            if (w.Name != w.GetName()) {
                report.Problem("Name", "must be the asset's own name \"" + w.GetName() + "\"");
            }
        })
        .Check(Weapon::CheckProjectileTemplate);
    registry.Register<Data::WeaponsList>("WeaponsList")
        .Field("weaponsList", &Data::WeaponsList::weaponsList)
        .Check([](const Data::WeaponsList& list, Engine::CheckReport& report) {
            for (std::size_t i = 0; i < list.weaponsList.size(); ++i) {
                if (list.weaponsList[i] == nullptr) {
                    report.Problem("weaponsList", "entry " + std::to_string(i + 1) +
                                                      " names no weapon; every step of the "
                                                      "chain needs one");
                }
            }
        });
    registry.Register<Data::Configs>("Configs")
        .Field("weaponInterval", &Data::Configs::weaponInterval)
        .Require<float>([](float v) { return v > 0.0f; }, "must be above 0")
        .Field("destroyTime", &Data::Configs::destroyTime)
        .Require<float>([](float v) { return v > 0.0f; }, "must be above 0")
        .Field("weaponToAdd", &Data::Configs::weaponToAdd)
        .Check([](const Data::Configs& level, Engine::CheckReport& report) {
            if (level.weaponToAdd == nullptr) {
                report.Problem("weaponToAdd", "must name the weapon the level supplies");
            }
            if (level.weaponInterval > Data::Configs::kMaxWeaponInterval) {
                report.Problem("weaponInterval", "must be at most " +
                                                     Seconds(Data::Configs::kMaxWeaponInterval) +
                                                     ", found " + Seconds(level.weaponInterval));
            }
            if (level.destroyTime > Data::Configs::kMaxDestroyTime) {
                report.Problem("destroyTime", "must be at most " +
                                                  Seconds(Data::Configs::kMaxDestroyTime) +
                                                  ", found " + Seconds(level.destroyTime));
            }
        });
    registry.Register<Data::GeneralConfigs>("GeneralConfigs")
        .Field("DestroyParticles", &Data::GeneralConfigs::DestroyParticles)
        .Field("BuildingEffect", &Data::GeneralConfigs::BuildingEffect)
        .Field("BotFragments", &Data::GeneralConfigs::BotFragments);
}

}  // namespace Project::Scripts::System

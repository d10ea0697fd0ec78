#include "game/system/SystemRegistration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ConfigRegistry.h"
#include "game/system/Configs.h"
#include "game/system/LevelManager.h"
#include "game/system/Saves.h"
#include "game/weapon/Weapon.h"

namespace Project::Scripts::System {

void RegisterSystemComponents(Engine::ComponentRegistry& registry) {
    registry.Register<Configs>("Configs")
        .Field("configList", &Configs::configList)
        .Field("levelConfig", &Configs::levelConfig)
        .Field("BotConfigs", &Configs::BotConfigs)
        .Field("GConfigs", &Configs::GConfigs);
    registry.Register<Saves>("Saves")
        .Action("FirstLevelOneFinished", [](Saves& s) { s.FirstLevelOneFinished(); })
        .Action("FirstLevelTwoFinished", [](Saves& s) { s.FirstLevelTwoFinished(); });
    registry.Register<LevelManager>("LevelManager");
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
        .Check(Weapon::CheckProjectileTemplate);
    registry.Register<Data::WeaponsList>("WeaponsList")
        .Field("weaponsList", &Data::WeaponsList::weaponsList);
    registry.Register<Data::Configs>("Configs")
        .Field("weaponInterval", &Data::Configs::weaponInterval)
        .Require<float>([](float v) { return v > 0.0f; }, "must be above 0")
        .Field("destroyTime", &Data::Configs::destroyTime)
        .Require<float>([](float v) { return v > 0.0f; }, "must be above 0")
        .Field("weaponToAdd", &Data::Configs::weaponToAdd);
    registry.Register<Data::GeneralConfigs>("GeneralConfigs")
        .Field("DestroyParticles", &Data::GeneralConfigs::DestroyParticles)
        .Field("BuildingEffect", &Data::GeneralConfigs::BuildingEffect)
        .Field("BotFragments", &Data::GeneralConfigs::BotFragments);
}

}  // namespace Project::Scripts::System

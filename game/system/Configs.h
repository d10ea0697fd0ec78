#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/bot_managers/BotConfigs.h"
#include "game/system/data/Configs.h"
#include "game/system/data/GeneralConfigs.h"
#include "game/system/data/WeaponCreate.h"
#include "game/system/data/WeaponsList.h"

namespace Project::Scripts::System {

// The level's configuration on the system object: the four assets of the level and the weapon
// lookups that merging, the level badge and the launch rest on.
class Configs : public Engine::Behaviour {
public:
    std::shared_ptr<const Data::WeaponsList> configList;
    std::shared_ptr<const Data::Configs> levelConfig;
    std::shared_ptr<const BotManagers::BotConfigs> BotConfigs;
    std::shared_ptr<const Data::GeneralConfigs> GConfigs;

    // The weapon two `name`s merge into, found by asset name; the name itself when it is the last
    // of the chain or not in it.
    [[nodiscard]] std::string GetMergeData(std::string_view name) const;
    // The first weapon whose Name is `weaponName`, or none.
    [[nodiscard]] std::shared_ptr<const Data::WeaponCreate> GetWeaponInfo(
        std::string_view weaponName) const;
    // The weapon's 1-based place in the chain; 1 for a name that is not in it.
    [[nodiscard]] int GetWeaponLevel(std::string_view weaponName) const;
};

}  // namespace Project::Scripts::System

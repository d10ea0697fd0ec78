#pragma once

#include <memory>
#include <vector>

#include "engine/registry/ConfigAsset.h"
#include "game/system/data/WeaponCreate.h"

namespace Project::Scripts::Data {

// The merge chain: two equal weapons merge into the next entry; a weapon's level is its 1-based
// place in the list.
class WeaponsList : public Engine::ConfigAsset {
public:
    std::vector<std::shared_ptr<const WeaponCreate>> weaponsList;
};

}  // namespace Project::Scripts::Data

#pragma once

#include <memory>

#include "engine/registry/ConfigAsset.h"
#include "game/system/data/WeaponCreate.h"

namespace Project::Scripts::Data {

// The rhythm of one level: the supply interval, how long a rebuilt wall must stand to lose the
// level, and the weapon that the supply hands out.
class Configs : public Engine::ConfigAsset {
public:
    float weaponInterval = 1.0f;
    float destroyTime = 1.0f;
    std::shared_ptr<const WeaponCreate> weaponToAdd;
};

}  // namespace Project::Scripts::Data

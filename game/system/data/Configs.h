#pragma once

#include <memory>

#include "engine/registry/ConfigAsset.h"
#include "game/system/data/WeaponCreate.h"

namespace Project::Scripts::Data {

// The rhythm of one level: the supply interval, how long a rebuilt wall must stand to lose the
// level, and the weapon that the supply hands out.
class Configs : public Engine::ConfigAsset {
public:
    // Beyond these a level plays as if stuck: a fill that takes hours, a loss that never comes.
    static constexpr float kMaxWeaponInterval = 60.0f;
    static constexpr float kMaxDestroyTime = 300.0f;

    float weaponInterval = 1.0f;
    float destroyTime = 1.0f;
    std::shared_ptr<const WeaponCreate> weaponToAdd;
};

}  // namespace Project::Scripts::Data

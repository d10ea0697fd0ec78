#pragma once

#include <memory>
#include <string>

#include "engine/decoders/Picture.h"
#include "engine/core/Template.h"
#include "engine/registry/ConfigAsset.h"

namespace Project::Scripts::Data {

// One kind of weapon: its name (the key every lookup uses), its blast, its pictures and the
// projectile that is launched.
class WeaponCreate : public Engine::ConfigAsset {
public:
    std::string Name;
    float Damage = 0.0f;
    float Radius = 0.0f;
    std::shared_ptr<const Engine::Template> Explosion;
    std::shared_ptr<const Engine::Picture> Sprite;
    std::shared_ptr<const Engine::Picture> BGSprite;
    std::shared_ptr<const Engine::Template> Prefab;
};

}  // namespace Project::Scripts::Data

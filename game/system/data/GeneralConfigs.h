#pragma once

#include <memory>

#include "engine/core/Template.h"
#include "engine/registry/ConfigAsset.h"

namespace Project::Scripts::Data {

// The effects of the wall and the bots: a break, a rebuild in progress, and a bot's fragments.
class GeneralConfigs : public Engine::ConfigAsset {
public:
    // Spawned where a piece breaks; each copy is removed after 5 seconds.
    std::shared_ptr<const Engine::Template> DestroyParticles;
    // Shown at a piece while a bot rebuilds it; its root carries a particle effect.
    std::shared_ptr<const Engine::Template> BuildingEffect;
    std::shared_ptr<const Engine::Template> BotFragments;
};

}  // namespace Project::Scripts::Data

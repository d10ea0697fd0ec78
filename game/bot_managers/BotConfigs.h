#pragma once

#include "engine/registry/ConfigAsset.h"

namespace Project::Scripts::BotManagers {

// How long a bot builds one piece, in seconds.
class BotConfigs : public Engine::ConfigAsset {
public:
    float RepairTime = 2.0f;
};

}  // namespace Project::Scripts::BotManagers

#pragma once

#include "engine/registry/ConfigAsset.h"

namespace Project::Scripts::BotManagers {

// How long a bot builds one piece, in seconds.
class BotConfigs : public Engine::ConfigAsset {
public:
    // Beyond it a broken piece as good as never comes back.
    static constexpr float kMaxRepairTime = 60.0f;

    float RepairTime = 2.0f;
};

}  // namespace Project::Scripts::BotManagers

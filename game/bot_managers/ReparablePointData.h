#pragma once

#include <memory>
#include <vector>

#include "game/bot_managers/ReparableObjectData.h"

namespace Project::Scripts::BotManagers {

// The broken pieces waiting at one repair point, earliest broken first.
struct ReparablePointData {
    std::vector<std::shared_ptr<ReparableObjectData>> Data;
};

}  // namespace Project::Scripts::BotManagers

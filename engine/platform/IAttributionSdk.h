#pragma once

#include "engine/platform/AttributionConfig.h"

namespace Engine {

// The attribution SDK as the game sees it: started once at launch with its configuration.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
};

}  // namespace Engine

#pragma once

#include "framework/bonus/ISavableOfflineData.h"
#include "framework/bonus/OfflineBonusConfig.h"
#include "framework/time_services/IMissingHandler.h"

namespace Template::Scripts::Bonus {

// Pays income for the time away, at the configured rate per second.
class OfflineBonusService final : public TimeServices::IMissingHandler {
public:
    // `savable` must outlive the service.
    OfflineBonusService(OfflineBonusConfig config, ISavableOfflineData& savable) noexcept;

    void OnMissing(double secondMissing) override;

private:
    OfflineBonusConfig _config;
    ISavableOfflineData& _savable;
};

}  // namespace Template::Scripts::Bonus

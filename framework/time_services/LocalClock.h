#pragma once

#include "framework/time_services/IClock.h"

namespace Template::Scripts::TimeServices {

// The device's clock in its local time zone.
class LocalClock final : public IClock {
public:
    [[nodiscard]] DateTime Now() const override;

    [[nodiscard]] static const LocalClock& Device() noexcept;
};

}  // namespace Template::Scripts::TimeServices

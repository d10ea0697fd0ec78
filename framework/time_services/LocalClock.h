#pragma once

#include "framework/time_services/IClock.h"

namespace Template::Scripts::TimeServices {

// The device's clock in its local time zone.
class LocalClock final : public IClock {
public:
    [[nodiscard]] DateTime GetNow() const override;

    [[nodiscard]] static const LocalClock& GetDevice() noexcept;
};

}  // namespace Template::Scripts::TimeServices

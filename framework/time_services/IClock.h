#pragma once

#include "framework/time_services/DateTime.h"

namespace Template::Scripts::TimeServices {

// Where the services read the present moment; tests set it by hand.
class IClock {
public:
    virtual ~IClock() = default;
    [[nodiscard]] virtual DateTime GetNow() const = 0;
};

}  // namespace Template::Scripts::TimeServices

#pragma once

#include <cstdint>

#include "framework/time_services/DateTime.h"

namespace Template::Scripts::Savable {
class SavableAPI;
}

namespace Template::Scripts::TimeServices {

// Counts the days since the last claimed daily reward, whose moment it keeps in the store.
class DailyDetector {
public:
    // The store must outlive the detector.
    DailyDetector(Savable::SavableAPI& savable, std::uint16_t saveId) noexcept;

    // Whole days since the last claim, halves to the even neighbour; 0 when nothing is claimed.
    [[nodiscard]] int GetCurrentDay(DateTime now);
    void SetCurrentDay(DateTime now);

private:
    Savable::SavableAPI& _savable;
    std::uint16_t _saveId;
};

}  // namespace Template::Scripts::TimeServices

#pragma once

#include <string>

namespace Project::Scripts::System {

// A weapon was launched; fired right after OnFireData, with the weapon's name.
struct OnFire {
    std::string Index;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("Index", Index);
    }
};

}  // namespace Project::Scripts::System

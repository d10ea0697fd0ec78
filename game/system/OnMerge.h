#pragma once

#include <string>

namespace Project::Scripts::System {

// Two equal weapons were merged; carries the name of the weapon the merge produced.
struct OnMerge {
    std::string Index;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("Index", Index);
    }
};

}  // namespace Project::Scripts::System

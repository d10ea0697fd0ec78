#pragma once

#include <cstdint>

namespace Project::Scripts::General {

// A change of the wall: `pieces` pieces join it (Add), one piece broke (Destroy) or one was
// rebuilt (Rebuild).
struct WallDataR {
    std::int32_t pieces = 0;
    bool Destroy = false;
    bool Rebuild = false;
    bool Add = false;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("pieces", pieces);
        visit("Destroy", Destroy);
        visit("Rebuild", Rebuild);
        visit("Add", Add);
    }
};

}  // namespace Project::Scripts::General

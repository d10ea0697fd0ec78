#pragma once

namespace Project::Scripts::UI {

// Fades the screen to the background colour over Time seconds.
struct BackUiData {
    float Time = 0.0f;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("Time", Time);
    }
};

}  // namespace Project::Scripts::UI

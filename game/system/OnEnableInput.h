#pragma once

namespace Project::Scripts::System {

// Switches the player's grid input on (Enable) or off (Disable).
struct OnEnableInput {
    bool Enable = false;
    bool Disable = false;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("Enable", Enable);
        visit("Disable", Disable);
    }
};

}  // namespace Project::Scripts::System

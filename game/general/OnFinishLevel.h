#pragma once

namespace Project::Scripts::General {

// The end of a level: Win when the player broke the whole wall; FinisWin false only for the first
// stage of a loss, when the bots shoot before they celebrate.
struct OnFinishLevel {
    bool Win = false;
    bool FinisWin = false;

    template <class Visit>
    void VisitFields(Visit&& visit) const {
        visit("Win", Win);
        visit("FinisWin", FinisWin);
    }
};

}  // namespace Project::Scripts::General

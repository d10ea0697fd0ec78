#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "framework/di/InjectedMono.h"

namespace Template::Scripts::Monetization {
class MoneySystem;
}

namespace Template::Scripts::UI::WinLose {

class FinishView;

// Opens the success or the fail view when a level ends, pays the reward, and offers the next-level
// and replay actions that the views' buttons lead to. A view or service missing from the scene is
// an error line, never a crash.
class FinishLevelHandler : public DI::InjectedMono {
public:
    // The end of a level as the level outcome announces it, a moment after it is decided.
    struct FinishSignal {
        bool IsWin = false;
        int AmountOfPoints = 0;
        bool ShowPoints = false;

        template <class Visit>
        void VisitFields(Visit&& visit) const {
            visit("IsWin", IsWin);
            visit("AmountOfPoints", AmountOfPoints);
            visit("ShowPoints", ShowPoints);
        }
    };

    Engine::Handle<FinishView> _success;
    Engine::Handle<FinishView> _fail;

    void OnFinishLevel(FinishSignal obj);
    void OnPressNext();
    void OnPressReplay();

protected:
    void DeclareFields(DI::FieldList& fields) override;
    void OnSyncStart() override;

private:
    void ShowView(const Engine::Handle<FinishView>& view, const char* field, bool showEarn,
                  int amountEarn) const;
    void Complain(const std::string& what) const;

    Engine::Handle<Monetization::MoneySystem> _money;
};

}  // namespace Template::Scripts::UI::WinLose

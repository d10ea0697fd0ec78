/*
 * Keeps the end-of-level view hidden until Show opens it, and passes its button press on to the
 * bound actions. Each handle is checked separately, so one that is unset does not stop the others.
 */
#include "framework/ui/FinishView.h"

#include "framework/utils/StringUtils.h"

namespace Template::Scripts::UI::WinLose {

void FinishView::OnSyncStart() {
    if (Engine::GameObject* view = _view.Get()) {
        view->SetActive(false);
    }
}

void FinishView::Show(bool showEarn, int amountEarn) {
    if (Engine::GameObject* view = _view.Get()) {
        view->SetActive(true);
    }
    if (Engine::GameObject* earn = _earn.Get()) {
        earn->SetActive(showEarn);
    }
    if (Engine::Text* text = _earnText.Get()) {
        text->text = Utils::StringUtils::ToKMB(amountEarn);
    }
}

void FinishView::OnCollect() {
    _onPress.Invoke();
}

}  // namespace Template::Scripts::UI::WinLose

#include "framework/monetization/MoneyText.h"

#include <string>

#include "framework/monetization/MoneySystem.h"

namespace Template::Scripts::Monetization {

void MoneyText::DeclareFields(DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<DI::In>(_money);
    fields.Mark<DI::Get>(_text);
}

void MoneyText::OnSyncStart() {
    // Without a text or a balance there is nothing to show; the label keeps what it was made with.
    Engine::Text* text = _text.Get();
    const MoneySystem* money = _money.Get();
    if (text == nullptr || money == nullptr) {
        return;
    }
    text->text = std::to_string(money->PlayerMoney());
}

}  // namespace Template::Scripts::Monetization

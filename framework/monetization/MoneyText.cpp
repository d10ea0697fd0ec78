/*
 * Fills a UI label with the balance once: DeclareFields registers both handles, and OnSyncStart
 * reads them, so they must be resolved by then.
 */
#include "framework/monetization/MoneyText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/monetization/MoneySystem.h"

namespace Template::Scripts::Monetization {

void MoneyText::DeclareFields(DI::FieldList& fields) {
    InjectedMono::DeclareFields(fields);
    fields.Mark<DI::In>(_money);
    fields.Mark<DI::Get>(_text);
}

void MoneyText::OnSyncStart() {
    Engine::Text* text = _text.Get();
    const MoneySystem* money = _money.Get();
    // Both are checked together so that one error line names all that is missing.
    if (text == nullptr || money == nullptr) {
        // The scene is put together wrongly; the label keeps what it was made with.
        const char* missing = text == nullptr
                                  ? (money == nullptr ? "text and no MoneySystem" : "text")
                                  : "MoneySystem";
        Engine::Log::Error("MoneyText on '" + GetGameObject().GetName() + "' has no " + missing +
                           ": the balance is not shown");
        return;
    }
    // Plain digits, without separators or a currency sign: 1500 shows as "1500".
    text->text = std::to_string(money->PlayerMoney());
}

}  // namespace Template::Scripts::Monetization

/*
 * Checks the text that a money label writes into the UI text on its object, again through the
 * LabelScene fixture. Each scene reads the balance from the store as it starts, so the tests set
 * "PlayerMoney" first and open the scene afterwards.
 */
#include "framework/monetization/MoneyText.h"

#include <optional>
#include <string>

#include "LabelScene.h"

using Template::Scripts::Monetization::MoneyText;

TEST_F(LabelScene, MoneyTextShowsTheStoredBalanceAsAPlainNumber) {
    struct Case {
        std::optional<int> stored;
        const char* shown;
    };
    // An empty store shows as 0, and large numbers get no digit grouping.
    const Case cases[] = {{std::nullopt, "0"}, {20, "20"}, {1234567, "1234567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Store("PlayerMoney", c.stored);
        EXPECT_EQ(OpenWithLabel<MoneyText>().text, c.shown);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LabelScene, MoneyTextIsFilledOnceWhenTheSceneStarts) {
    Store("PlayerMoney", 100);
    Engine::Text& shown = OpenWithLabel<MoneyText>();
    money->Add(20);
    runtime.RunFrames(5, kFrame);
    EXPECT_EQ(shown.text, "100");
    // Opening another scene keeps the store, where Add left 100 + 20 = 120. The old text is
    // checked before this replaces it.
    EXPECT_EQ(OpenWithLabel<MoneyText>().text, "120") << "the next scene shows the new balance";
}

TEST_F(LabelScene, MoneyTextLogsOneErrorNamingItsObjectWhenATextOrTheMoneySystemIsMissing) {
    struct Case {
        const char* what;
        Missing missing;
    };
    const Case cases[] = {
        {"no text", {.text = true}},
        {"no money system", {.services = true}},
        {"neither", {.text = true, .services = true}},
    };
    // With a balance in the store, an unchanged "New Text" shows that the label does not bypass a
    // missing money system.
    Store("PlayerMoney", 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const Engine::Text* shown = OpenWithLabelMissing<MoneyText>(c.missing);
        if (shown != nullptr) {
            EXPECT_EQ(shown->text, "New Text");
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MoneyText on 'Label'"));
    }
}

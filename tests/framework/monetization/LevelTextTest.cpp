/*
 * Checks the text that a level label writes into the UI text on its object, using the LabelScene
 * fixture directly. Each case prepares the store, opens a scene with the label and reads the text
 * after the first frame. The number shown comes from the finished-scenes counter, which reads as 1
 * when nothing is stored.
 */
#include "framework/monetization/LevelText.h"

#include <optional>
#include <string>

#include "LabelScene.h"

using Template::Scripts::Monetization::LevelText;

TEST_F(LabelScene, LevelTextShowsTheLevelNumberWithOrWithoutItsPrefix) {
    struct Case {
        std::optional<int> stored;
        bool usePrefix;
        const char* shown;
    };
    const Case cases[] = {
        {std::nullopt, true, "LEVEL 1"},
        {std::nullopt, false, "1"},
        {12, true, "LEVEL 12"},
        {12, false, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Store("TotalFinishedScenes", c.stored);
        // The prefix is set while the scene is being built, before the frame in which the label
        // fills its text.
        const Engine::Text& shown =
            OpenWithLabel<LevelText>([&c](LevelText& label) { label.SetUsePrefix(c.usePrefix); });
        EXPECT_EQ(shown.text, c.shown);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LabelScene, LevelTextIsFilledOnceWhenTheSceneStarts) {
    Store("TotalFinishedScenes", 3);
    Engine::Text& shown = OpenWithLabel<LevelText>();
    // The first frame has already filled the text, so the new count must not show.
    progression->SetTotalFinishedScenes(4);
    runtime.RunFrames(5, kFrame);
    EXPECT_EQ(shown.text, "LEVEL 3");
}

TEST_F(LabelScene, LevelTextLogsOneErrorNamingItsObjectWhenATextOrTheProgressionIsMissing) {
    struct Case {
        const char* what;
        Missing missing;
    };
    const Case cases[] = {
        {"no text", {.text = true}},
        {"no progression", {.services = true}},
        {"neither", {.text = true, .services = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // The result is null when the text is left out. With both references missing, one error is
        // still expected, not two.
        const Engine::Text* shown = OpenWithLabelMissing<LevelText>(c.missing);
        if (shown != nullptr) {
            EXPECT_EQ(shown->text, "New Text");
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "LevelText on 'Label'"));
    }
}

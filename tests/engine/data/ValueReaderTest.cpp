#include "engine/data/ValueReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"

TEST(ValueReader, QuotesALongValueInMessagesCutBetweenCharacters) {
    std::string accents;
    for (int i = 0; i < 30; ++i) {
        accents += "\xC3\xA9";  // é, two bytes
    }
    const std::string shown = Engine::Shown(nlohmann::ordered_json(accents));
    // The quote and eighteen whole é fit in the 37 bytes before the dots; half a nineteenth does
    // not.
    EXPECT_EQ(shown, "\"" + accents.substr(0, 36) + "...");
    EXPECT_EQ(Engine::Utf8::CountCharacters(shown), 1u + 18u + 3u);
}

#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace Engine;

TEST(Utf8, CutsToBytesOnlyBetweenCharacters) {
    struct Case {
        std::string_view text;
        std::size_t maxBytes;
        std::string_view cut;
    };
    const Case cases[] = {
        {"plain", 3, "pla"},
        {"plain", 9, "plain"},
        {"h\xC3\xA9llo", 2, "h"},  // é is two bytes: not half of it
        {"h\xC3\xA9llo", 3, "h\xC3\xA9"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},  // € is three bytes
        {"\xF0\x9F\x8E\xAF!", 3, ""},  // a four-byte character does not fit in three
        {"\xF0\x9F\x8E\xAF!", 4, "\xF0\x9F\x8E\xAF"},
        {"\x80\x80\x80\x80\x80", 2, "\x80\x80"},  // stray bytes are characters of their own
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::CutToBytes(c.text, c.maxBytes), c.cut) << c.text << " to " << c.maxBytes;
    }
}

TEST(Utf8, CountsAndCutsByCharacters) {
    const std::string_view text = "k\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAFz";  // k é € 🎯 z
    EXPECT_EQ(Utf8::CountCharacters(text), 5u);
    EXPECT_EQ(Utf8::CutToCharacters(text, 2), "k\xC3\xA9");
    EXPECT_EQ(Utf8::CutToCharacters(text, 4), "k\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAF");
    EXPECT_EQ(Utf8::CutToCharacters(text, 9), text);
    EXPECT_EQ(Utf8::CountCharacters(""), 0u);
}

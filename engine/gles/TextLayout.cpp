/*
 * Turns UTF-8 text into lines that fit a width. The text is decoded to code points, which gather
 * in a word until a space or a newline flushes it onto the current line or a new one. Widths are
 * sums of the font's glyph advances.
 */
#include "engine/gles/TextLayout.h"

#include "engine/gles/Font.h"

namespace Engine {
namespace {

// The lead byte tells how many bytes follow and gives the top bits; each further byte adds six. C3
// A9 gives 3, then 3 * 64 + 41 = 233. A sequence cut off by the end of the text stops there.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = c;
        if (c >= 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else if (c >= 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if (c >= 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        }
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
        }
        out.push_back(cp);
    }
    return out;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view utf8, const Font& font, float pixelSize, float width) {
    TextLayout layout;
    Line line;
    std::u32string word;
    // A line's width is the sum of its advances in order, carried on as words join it, so that
    // each word costs its own length rather than the whole line's.
    auto extended = [&](float from, std::u32string_view more) {
        for (char32_t c : more) {
            from += font.GetGlyph(c, pixelSize).advance;
        }
        return from;
    };
    // With advances of 10 and a width of 50, "ab cde f" gives "ab" (20), as 20 + 10 + 30 is too
    // wide, then "cde f" (exactly 50, which still fits). An empty word adds nothing, so runs of
    // spaces shrink to one.
    auto flushWord = [&] {
        if (word.empty()) {
            return;
        }
        if (line.text.empty()) {
            line.text = word;
            line.width = extended(0.0f, word);
        } else {
            const float joined = extended(extended(line.width, U" "), word);
            if (joined > width) {
                layout.lines.push_back(std::move(line));
                line = Line{word, extended(0.0f, word)};
            } else {
                line.text += U' ';
                line.text += word;
                line.width = joined;
            }
        }
        word.clear();
    };
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n') {
            flushWord();
            layout.lines.push_back(std::move(line));
            line = Line{};
        } else if (c == U' ') {
            flushWord();
        } else {
            word.push_back(c);
        }
    }
    flushWord();
    // The last line is added even when empty, so an empty text has one line.
    layout.lines.push_back(std::move(line));
    return layout;
}

}  // namespace Engine

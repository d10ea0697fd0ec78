/*
 * Bakes a tiny test font into a glyph atlas, then damages copies of it byte by byte to see which
 * flaws are refused and which are mended. The helpers at the top read and write big-endian numbers
 * and find tables and glyphs through the font's own directory, so each case can spoil one field in
 * memory. Refused fonts must raise an error that names the file and the reason; mended ones must
 * still give glyph boxes that lie inside the atlas. Further tests load a system font, a folder of
 * seed files and paths that are no font at all.
 */
#include "engine/decoders/FontAtlas.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Engine::FontAtlas;
using Engine::FontError;

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A font of five glyphs made for these tests: an empty box, the space, a square ('A'), a shape
// with curves ('B') and a composite of the two ('C'), 1000 units to the em.
Bytes TinyFont() {
    std::ifstream in(fs::path(WALLSMASH_TEST_DIR) / "tiny.ttf", std::ios::binary);
    // The buffer iterators pass on every byte as it is, whereas formatted reading would skip those
    // that look like white space. A file that cannot be opened gives no bytes, and no error at
    // this point.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fonts store numbers with the highest byte first: 00 00 01 2C reads as 300. The bytes are widened
// before the shift, since a plain byte would become a signed int. Nothing checks the range, so at
// + 3 must lie inside the data.
std::uint32_t Read32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
// 60000 is 0xEA60, so EA is written first and 60 after it; the second cast keeps just the low
// byte.
void Write16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
void Write32(Bytes& b, std::size_t at, std::uint32_t v) {
    Write16(b, at, static_cast<std::uint16_t>(v >> 16));
    Write16(b, at + 2, static_cast<std::uint16_t>(v));
}

// Where a table's record sits in the directory.
std::size_t RecordOf(const Bytes& font, const char* tag) {
    // The file begins with a 12-byte header that holds the number of tables at byte 4. Records of
    // 16 bytes follow, each starting with a four-letter tag, so the third record starts at 12 + 32
    // = 44.
    const std::size_t tables = std::size_t{font[4]} << 8 | font[5];
    for (std::size_t i = 0; i < tables; ++i) {
        if (std::memcmp(font.data() + 12 + 16 * i, tag, 4) == 0) {
            return 12 + 16 * i;
        }
    }
    // The failure is recorded but does not stop the test, so the caller goes on with offset 0, the
    // start of the file.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}
// A record holds the tag, a checksum and then, 8 bytes in, the table's offset from the start of
// the file.
std::size_t TableAt(const Bytes& font, const char* tag) {
    return Read32(font, RecordOf(font, tag) + 8);
}

// The start of glyph `g` in the file (the tiny font's index holds halved offsets).
std::size_t GlyphAt(const Bytes& font, int g) {
    // Index entries are two bytes each and store half the real offset: an entry of 50 means 100
    // bytes into the glyph table.
    const std::size_t loca = TableAt(font, "loca");
    return TableAt(font, "glyf") +
           2 * (std::size_t{font[loca + 2 * g]} << 8 | font[loca + 2 * g + 1]);
}

// Catches FontError alone, so any other exception escapes and fails the test. The file name is
// checked here once for all the cases that use this helper.
std::string BakeError(const Bytes& font) {
    try {
        (void)FontAtlas::Bake(font, "test.ttf");
    } catch (const FontError& e) {
        EXPECT_EQ(e.GetFile(), "test.ttf");
        return e.what();
    }
    return "";
}

}  // namespace

TEST(FontAtlas, BakesAFontsCharactersWithTheirWidths) {
    const FontAtlas atlas = FontAtlas::Bake(TinyFont(), "tiny.ttf");
    ASSERT_EQ(atlas.GetGlyphs().size(), static_cast<std::size_t>(FontAtlas::kCount));
    // The em's height is 800 + 200 = 1000 units. At 48 pixels, the height that an error message
    // below mentions, the scale is 0.048, which gives an ascent of 38.4, a descent of -9.6 and an
    // advance of 28.8.
    const float scale = FontAtlas::kBakeHeight / 1000.0f;  // ascent 800, descent -200
    EXPECT_FLOAT_EQ(atlas.GetAscent(), 800.0f * scale);
    EXPECT_FLOAT_EQ(atlas.GetDescent(), -200.0f * scale);
    for (char c : {'A', 'B', 'C'}) {
        const FontAtlas::Baked& b =
            atlas.GetGlyphs()[static_cast<std::size_t>(c - FontAtlas::kFirst)];
        EXPECT_FLOAT_EQ(b.advance, 600.0f * scale) << c;
        // Fatal, because a box without width has no middle to look at, and the pixel read below
        // would mean nothing.
        ASSERT_GT(b.x1, b.x0) << c;
        // Drawn: the middle of the glyph's place in the atlas is inked.
        const auto x = static_cast<std::size_t>((b.x0 + b.x1) / 2);
        const auto y = static_cast<std::size_t>((b.y0 + b.y1) / 2);
        // Pixels are stored row by row, kSize to a row, so y full rows come before the pixel at x.
        EXPECT_GT(atlas.GetPixels()[y * FontAtlas::kSize + x], 0) << c;
    }
    // The list starts at the space, which takes up no width in the atlas because there is nothing
    // to draw.
    const FontAtlas::Baked& space = atlas.GetGlyphs()[0];
    EXPECT_EQ(space.x1, space.x0);
}

TEST(FontAtlas, BakesTheDefaultFont) {
    const fs::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (!fs::exists(dejavu)) {
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    const FontAtlas atlas = FontAtlas::Load(dejavu);
    // A loose lower bound on a wide letter, so the test does not hang on the exact metrics of the
    // installed font.
    EXPECT_GT(atlas.GetGlyphs()[static_cast<std::size_t>('W' - FontAtlas::kFirst)].advance, 20.0f);
}

TEST(FontAtlas, RefusesWhatIsNoUsableFontNamingTheFile) {
    // Each case overwrites one thing. In the "hhea" table byte 6 is the descent, so 800 there
    // equals the ascent and leaves no height, and byte 34 is the count of widths. A glyph starts
    // with a 10-byte header; after it a simple glyph holds the last point number of its first
    // contour, and a composite holds flags and then, at byte 12, the number of its part. Flags of
    // 0x0021 lack the bit 0x0002, so the part's two arguments are read as point numbers and not as
    // distances.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        std::string said;
    };
    // The far point spoils glyph 2, yet glyph 4 is blamed. Coordinates are stored as steps from
    // the point before, so moving the first one by 20000 units shifts the whole square and 'A'
    // keeps its size. The composite 'C' joins that square to a 'B' that has not moved, and so
    // stretches to 975 pixels; 20000 units alone come to 960.
    const Case cases[] = {
        {"five bytes of text",
         [](Bytes& f) {
             f = {'h', 'e', 'l', 'l', 'o'};
         },
         "it is too short to be a font"},
        {"a page of text", [](Bytes& f) { f.assign(200, 'x'); },
         "it cannot be read as a font (unknown file format)"},
        {"PostScript outlines without their table",
         [](Bytes& f) { std::memcpy(f.data(), "OTTO", 4); },
         "it cannot be read as a font (SFNT font table missing)"},
        {"a collection that is none", [](Bytes& f) { std::memcpy(f.data(), "ttcf", 4); },
         "it cannot be read as a font (array allocation size too large)"},
        {"no character map",
         [](Bytes& f) { std::memcpy(f.data() + RecordOf(f, "cmap"), "cmaq", 4); },
         "it has no Unicode character map"},
        {"a character map that points beyond itself",
         [](Bytes& f) { Write32(f, TableAt(f, "cmap") + 8, 60000); },
         "it has no Unicode character map"},
        {"a character map of a format that is not for Unicode",
         [](Bytes& f) { Write16(f, TableAt(f, "cmap") + 12, 2); },
         "it has no Unicode character map"},
        {"no height", [](Bytes& f) { Write16(f, TableAt(f, "hhea") + 6, 800); },
         "its ascent is not above its descent, so it has no height"},
        // The reader makes do without these, leaving characters that would not show.
        {"glyph outlines outside the file",
         [](Bytes& f) { Write32(f, RecordOf(f, "glyf") + 8, 0xFFFFFF00u); },
         "none of its characters from '!' to '~' has both a shape and a width"},
        {"no widths", [](Bytes& f) { Write16(f, TableAt(f, "hhea") + 34, 0); },
         "none of its characters from '!' to '~' has both a shape and a width"},
        {"a glyph that claims more points than it holds",
         [](Bytes& f) { Write16(f, GlyphAt(f, 2) + 10, 60000); },
         "glyph 2 (for U+0041) cannot be read (invalid outline)"},
        {"a point far out", [](Bytes& f) { Write16(f, GlyphAt(f, 2) + 18, 20000); },
         "glyph 4 (for U+0043) is too large to bake (975x29 pixels at 48 pixels high)"},
        {"a composite that includes itself", [](Bytes& f) { Write16(f, GlyphAt(f, 4) + 12, 4); },
         "glyph 4 (for U+0043) cannot be read (invalid composite glyph)"},
        {"a composite part placed by points it does not have",
         [](Bytes& f) { Write16(f, GlyphAt(f, 4) + 10, 0x0021); },
         "glyph 4 (for U+0043) cannot be read (invalid composite glyph)"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own fresh copy, so damage never adds up from one case to the next.
        Bytes font = TinyFont();
        c.spoil(font);
        EXPECT_EQ(BakeError(font), "font 'test.ttf' cannot be used: " + c.said) << c.what;
    }
}

TEST(FontAtlas, BakesFontsWithFlawsTheReaderMendsWithTheirCharactersInTheAtlas) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
        // Whether 'A' still has a shape after the damage. It is false only for the broken index:
        // byte 6 is entry 3, where glyph 2 ends, and 30000 there means byte 60000, far past the
        // table, so 'A' is read as empty.
        bool drawsA;
    };
    // Boxes are measured from the points, the directory read for the tables that are there, and
    // a glyph whose outline lies outside its table read as empty.
    const Case cases[] = {
        {"a table directory longer than the file", [](Bytes& f) { Write16(f, 4, 60000); }, true},
        {"a table over the table directory",
         [](Bytes& f) { Write32(f, RecordOf(f, "maxp") + 8, 0); }, true},
        {"an index that points beyond the glyphs",
         [](Bytes& f) { Write16(f, TableAt(f, "loca") + 6, 30000); }, false},
        {"a glyph whose box is the wrong way round",
         [](Bytes& f) { Write16(f, GlyphAt(f, 2) + 2, 900); }, true},
        {"a glyph whose box is wider than the atlas",
         [](Bytes& f) { Write16(f, GlyphAt(f, 2) + 6, 30000); }, true},
        {"a point above the top of the glyph's box",
         [](Bytes& f) { Write16(f, GlyphAt(f, 2) + 8, 300); }, true},
    };
    const auto size = static_cast<float>(FontAtlas::kSize);
    for (const Case& c : cases) {
        Bytes font = TinyFont();
        c.spoil(font);
        const FontAtlas atlas = FontAtlas::Bake(font, "test.ttf");
        for (const FontAtlas::Baked& b : atlas.GetGlyphs()) {
            // Checked for every glyph and not just the damaged one, since a bad box could put any
            // of them outside the atlas. An empty box with equal edges is allowed.
            EXPECT_TRUE(b.x0 >= 0.0f && b.x0 <= b.x1 && b.x1 <= size && b.y0 >= 0.0f &&
                        b.y0 <= b.y1 && b.y1 <= size)
                << c.what;
        }
        const FontAtlas::Baked& a =
            atlas.GetGlyphs()[static_cast<std::size_t>('A' - FontAtlas::kFirst)];
        // Holds both ways: 'A' must have a width when it should be drawn, and none when it should
        // not.
        EXPECT_EQ(a.x1 > a.x0, c.drawsA) << c.what;
    }
}

// The fuzz target's seeds: the good ones bake, the bad ones give an error naming their file.
TEST(FontAtlas, BakesTheGoodFuzzSeedsAndRefusesTheBadOnesNamingTheFile) {
    const std::map<std::string, std::string> bad = {
        {"table-at-the-start.ttf", "glyph 4 (for U+0021) cannot be read (invalid composite glyph)"},
        {"tiny-self-composite.ttf",
         "glyph 4 (for U+0043) cannot be read (invalid composite glyph)"},
    };
    const std::set<std::string> good = {"tiny.ttf",       "tiny-long-index.ttf",
                                        "tiny-map0.ttf",  "tiny-map6.ttf",
                                        "tiny-map12.ttf", "wider-than-the-atlas.ttf"};
    // The folder decides what is tested and the two lists only say what to expect, so a newly
    // added seed fails the test until it is put in one of them.
    for (const auto& entry :
         fs::directory_iterator(fs::path(WALLSMASH_SOURCE_DIR) / "fuzz/corpus/FontFuzz")) {
        const fs::path& file = entry.path();
        const std::string name = file.filename().string();
        if (good.contains(name)) {
            EXPECT_NO_THROW((void)FontAtlas::Load(file)) << name;
            continue;
        }
        // Fatal, because bad.at(name) below would throw for a name that is not in the map.
        ASSERT_TRUE(bad.contains(name)) << "a seed that is neither known good nor bad: " << name;
        try {
            (void)FontAtlas::Load(file);
            // Reached only when nothing was thrown; it records a failure without throwing, so the
            // handler does not run.
            ADD_FAILURE() << name << " was baked";
        } catch (const FontError& e) {
            EXPECT_EQ(e.GetFile(), file.string());
            EXPECT_EQ(e.what(), "font '" + file.string() + "' cannot be used: " + bad.at(name));
        }
    }
}

TEST(FontAtlas, AMissingFileOrAFolderIsAnErrorNamingIt) {
    EXPECT_THROW((void)FontAtlas::Load("/nonexistent/font.ttf"), FontError);
    try {
        (void)FontAtlas::Load(fs::temp_directory_path());
        ADD_FAILURE() << "a folder was taken as a font";
    } catch (const FontError& e) {
        EXPECT_EQ(e.GetFile(), fs::temp_directory_path().string());
    }
}

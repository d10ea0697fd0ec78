/*
 * Turns the bytes of a font into a square one-channel atlas plus metrics and glyph entries scaled
 * to one bake height. Load checks and reads the file and passes its bytes to Bake, which opens
 * them with FreeType, settles a pixels-per-unit scale and then measures, draws, places and copies
 * one character after another. RowPacker picks the spot for each picture, and entries are appended
 * in code point order, so a character's entry sits at its code point minus kFirst. Failures found
 * on the way leave as FontError, while the two smart pointers release what FreeType has opened.
 */
#include "engine/decoders/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace Engine {
namespace {

struct LibraryDone {
    void operator()(FT_Library library) const noexcept { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const noexcept { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<FT_LibraryRec_, LibraryDone>;
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDone>;

// FreeType's own words for an error; its build leaves the strings out, its header keeps them.
std::string Reason(FT_Error error) {
#undef FTERRORS_H_
// fterrors.h lists its errors through these macros, so including it again with its guard undefined
// unrolls the list into a switch with one case per error. FT_ERROR_BASE drops the module bits,
// which would otherwise keep a code from matching its case.
#define FT_ERROR_START_LIST switch (FT_ERROR_BASE(error)) {
#define FT_ERRORDEF(e, v, s) \
    case v:                  \
        return s;
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    // Reached when the code matches no case, so the message still carries the number.
    return "error " + std::to_string(error);
}

// Index 36 and code point 65 give "glyph 36 (for U+0041)". The longest index has ten digits, which
// still fits the buffer.
std::string GlyphName(FT_UInt index, int codepoint) {
    char name[48];
    std::snprintf(name, sizeof name, "glyph %u (for U+%04X)", index, codepoint);
    return name;
}

// Places glyph pictures in rows, left to right, one pixel apart, starting a new row under the
// highest picture of the last one.
class RowPacker {
public:
    RowPacker(int width, int height) : _width(width), _height(height) {}

    // The top-left corner for a picture of this size, or false when the atlas is full.
    [[nodiscard]] bool Place(int w, int h, int& x, int& y) noexcept {
        // The width is not tested again after the wrap, so a picture must be narrower than a row;
        // Bake's limit of a quarter of the atlas sees to that. With a width of 1024, a picture 40
        // wide still fits at x = 982 but wraps at 983.
        if (_x + w + 1 >= _width) {
            _x = 1;
            _y = _bottom;
        }
        // On false, x and y are left as they were.
        if (_y + h + 1 >= _height) {
            return false;
        }
        x = _x;
        y = _y;
        _x += w + 1;
        // The row's lowest edge so far, not that of the last picture. In a row at y = 1, heights
        // 40 and then 30 keep it at 42, so the next row starts below the taller one with a blank
        // line between.
        _bottom = std::max(_bottom, _y + h + 1);
        return true;
    }

private:
    int _width;
    int _height;
    int _x = 1;
    int _y = 1;
    int _bottom = 1;
};

}  // namespace

// The base is initialised before _file, so the message is built while `file` still holds its text.
FontError::FontError(std::string file, const std::string& reason)
    : std::runtime_error("font '" + file + "' cannot be used: " + reason), _file(std::move(file)) {}

FontAtlas FontAtlas::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw FontError(file.string(),
                        std::filesystem::exists(file, error) ? "it is not a file" : "no such file");
    }
    const auto size = std::filesystem::file_size(file, error);
    // Bake tests the size too, but here an oversized file is refused before it is read into
    // memory. The error is tested first, as the size means nothing when the call failed.
    if (error || size > kMaxFileSize) {
        throw FontError(
            file.string(),
            error ? "its size cannot be read"
                  : "it is larger than " + std::to_string(kMaxFileSize / (1024 * 1024)) + " MB");
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // A file that could not be opened has its fail bit set without the end-of-file bit and is
    // refused here.
    if (!in.good() && !in.eof()) {
        throw FontError(file.string(), "the file cannot be read");
    }
    return Bake(bytes, file.string());
}

FontAtlas FontAtlas::Bake(std::span<const std::uint8_t> font, const std::string& name) {
    if (font.size() > kMaxFileSize) {
        throw FontError(
            name, "it is larger than " + std::to_string(kMaxFileSize / (1024 * 1024)) + " MB");
    }
    FT_Library rawLibrary = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&rawLibrary); error != 0) {
        throw FontError(name, "the font reader cannot start (" + Reason(error) + ")");
    }
    // Declared before the face, so it is destroyed after it: closing the library also frees its
    // faces, and a later FT_Done_Face would touch freed memory.
    const LibraryPtr library(rawLibrary);
    FT_Face rawFace = nullptr;
    // FreeType reads from these bytes in place and makes no copy, so `font` must stay alive as
    // long as the face does.
    if (const FT_Error error = FT_New_Memory_Face(library.get(), font.data(),
                                                  static_cast<FT_Long>(font.size()), 0, &rawFace);
        error != 0) {
        // The reader ran out of bytes before it found the font's directory.
        if (FT_ERROR_BASE(error) == FT_Err_Invalid_Stream_Operation ||
            FT_ERROR_BASE(error) == FT_Err_Invalid_Stream_Read) {
            throw FontError(name, "it is too short to be a font");
        }
        throw FontError(name, "it cannot be read as a font (" + Reason(error) + ")");
    }
    const FacePtr face(rawFace);
    if (!FT_IS_SCALABLE(face)) {
        throw FontError(name, "it has no outlines, only pictures of its characters");
    }
    if (FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) != 0) {
        throw FontError(name, "it has no Unicode character map");
    }
    // kBakeHeight spans the ascent to the descent, as the metrics below are given.
    const int units = face->ascender - face->descender;
    if (units <= 0) {
        throw FontError(name, "its ascent is not above its descent, so it has no height");
    }
    // Pixels per font unit. With an ascender of 1900 and a descender of -500, units is 2400 and
    // the scale 0.02, so the ascent becomes 38 pixels and the descent -10.
    const double scale = static_cast<double>(kBakeHeight) / units;
    // REAL_DIM fits ascender minus descender, not the em, to the height, which matches `scale`.
    // The height is in 1/64 pixel, so 48 becomes 3072; a width of 0 follows the height.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_REAL_DIM, 0,
                               static_cast<FT_Long>(kBakeHeight * 64.0f), 0, 0};
    if (const FT_Error error = FT_Request_Size(face.get(), &request); error != 0) {
        throw FontError(name, "it cannot be drawn " +
                                  std::to_string(static_cast<int>(kBakeHeight)) + " pixels high (" +
                                  Reason(error) + ")");
    }
    // The reader may round the size to whole pixels per em; the outlines keep the exact scale so
    // that they match the metrics. (A 16.16 scale: units to 26.6 pixels.)
    const auto actual = static_cast<double>(face->size->metrics.y_scale);
    // The wanted scale over the one FreeType chose: at 0.02 the wanted value is about 83886, and
    // an actual 84000 gives 0.9986. A missing scale yields 0, which fails the range test, so no
    // transform is set and outlines cannot collapse to nothing.
    if (const double ratio = actual > 0.0 ? scale * 64.0 * 65536.0 / actual : 0.0;
        ratio > 0.5 && ratio < 2.0) {
        const auto correction = static_cast<FT_Fixed>(std::lround(ratio * 65536.0));
        FT_Matrix matrix{correction, 0, 0, correction};
        FT_Set_Transform(face.get(), &matrix, nullptr);
    }

    FontAtlas atlas;
    atlas._pixels.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    atlas._ascent = static_cast<float>(face->ascender * scale);
    atlas._descent = static_cast<float>(face->descender * scale);
    atlas._lineGap = static_cast<float>((face->height - units) * scale);
    atlas._glyphs.reserve(kCount);
    // The last rows stay free for the white block.
    RowPacker packer(kSize, kSize - 8);
    bool drawsText = false;
    for (int codepoint = kFirst; codepoint < kFirst + kCount; ++codepoint) {
        // A character the font lacks gives index 0, the font's missing-character glyph. It is
        // baked like the others, which keeps the entries free of gaps: 'A' (65) is entry 33.
        const FT_UInt index = FT_Get_Char_Index(face.get(), static_cast<FT_ULong>(codepoint));
        FT_Fixed advance = 0;
        // NO_SCALE returns the width in font units, untouched by FreeType's size rounding; it is
        // multiplied by `scale` when the entry is stored.
        if (const FT_Error error = FT_Get_Advance(face.get(), index, FT_LOAD_NO_SCALE, &advance);
            error != 0) {
            throw FontError(name,
                            GlyphName(index, codepoint) + " has no width (" + Reason(error) + ")");
        }
        // Unhinted, as the text is drawn scaled to any size from this one bake.
        if (const FT_Error error =
                FT_Load_Glyph(face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
            error != 0) {
            throw FontError(
                name, GlyphName(index, codepoint) + " cannot be read (" + Reason(error) + ")");
        }
        // The face has one slot that the next FT_Load_Glyph overwrites, so everything needed from
        // it is taken within this pass.
        const FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE) {
            throw FontError(name, GlyphName(index, codepoint) + " is no outline");
        }
        // Measured before drawing, so that a glyph that reaches far never gets a picture made.
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        // Box edges are in 1/64 pixel and are widened to whole pixels: from -10 to 650 becomes -1
        // to 11, so 12 pixels.
        const double wide = (std::ceil(box.xMax / 64.0) - std::floor(box.xMin / 64.0));
        const double high = (std::ceil(box.yMax / 64.0) - std::floor(box.yMin / 64.0));
        if (wide > kSize / 4 || high > kSize / 4) {
            throw FontError(name, GlyphName(index, codepoint) + " is too large to bake (" +
                                      std::to_string(std::lround(wide)) + "x" +
                                      std::to_string(std::lround(high)) + " pixels at " +
                                      std::to_string(static_cast<int>(kBakeHeight)) +
                                      " pixels high)");
        }
        if (const FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL); error != 0) {
            throw FontError(
                name, GlyphName(index, codepoint) + " cannot be drawn (" + Reason(error) + ")");
        }
        const FT_Bitmap& bitmap = slot->bitmap;
        // An empty bitmap, as a space gives, has no pixels to misread, so its mode does not
        // matter.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows * bitmap.width > 0) {
            throw FontError(name, GlyphName(index, codepoint) + " is drawn in an unknown format");
        }
        const auto w = static_cast<int>(bitmap.width);
        const auto h = static_cast<int>(bitmap.rows);
        int x = 0;
        int y = 0;
        if (!packer.Place(w, h, x, y)) {
            throw FontError(
                name, "its characters do not fit in an atlas of " + std::to_string(kSize) + "x" +
                          std::to_string(kSize) + " pixels at " +
                          std::to_string(static_cast<int>(kBakeHeight)) + " pixels high");
        }
        for (int row = 0; row < h; ++row) {
            // A negative pitch stores the rows bottom first.
            const int from = bitmap.pitch >= 0 ? row : h - 1 - row;
            const unsigned char* source =
                bitmap.buffer + static_cast<std::ptrdiff_t>(from) * std::abs(bitmap.pitch);
            // Rows may be padded, so the source steps by the pitch but just w bytes are copied.
            std::copy_n(source, w,
                        atlas._pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * kSize + x);
        }
        drawsText =
            drawsText || (codepoint > ' ' && codepoint <= '~' && w > 0 && h > 0 && advance > 0);
        // bitmap_top counts upward from the baseline to the top row, while the atlas has y down,
        // hence the minus: 34 above the baseline is stored as -34.
        atlas._glyphs.push_back({static_cast<float>(x), static_cast<float>(y),
                                 static_cast<float>(x + w), static_cast<float>(y + h),
                                 static_cast<float>(slot->bitmap_left),
                                 static_cast<float>(-slot->bitmap_top),
                                 static_cast<float>(static_cast<double>(advance) * scale)});
    }
    // The reader mends much of a broken font, down to glyphs without outlines or widths; text
    // drawn in what is left would not show.
    if (!drawsText) {
        throw FontError(name,
                        "none of its characters from '!' to '~' has both a shape and a width");
    }
    // A 6x6 block in the bottom-left corner, rows 1018 to 1023. The packer's height of 1016 keeps
    // glyphs out of it.
    for (int y = kSize - 6; y < kSize; ++y) {
        for (int x = 0; x < 6; ++x) {
            atlas._pixels[static_cast<std::size_t>(y) * kSize + x] = 255;
        }
    }
    // The middle of the block, (3, 1021) in pixels, so that linear filtering there blends white
    // with white alone.
    atlas._whiteUv = glm::vec2(3.0f, kSize - 3.0f) / static_cast<float>(kSize);
    return atlas;
}

}  // namespace Engine

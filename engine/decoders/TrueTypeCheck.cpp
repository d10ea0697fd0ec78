#include "engine/decoders/TrueTypeCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// How far from the origin an outline may reach, in heights of the font (ascent to descent): real
// glyphs stay within two, and curves this far out would take the rasterizer long to draw.
constexpr float kFarthestReach = 4.0f;
// An outline's vertices as the reader makes them, parts of composite glyphs included.
constexpr std::size_t kMostVertices = 1u << 17;
// Parts of one composite glyph, counted through every level, and how deep they may nest.
constexpr std::size_t kMostParts = 256;
constexpr int kDeepestNesting = 8;
// Where a composite glyph may put a part: within the reader's 16-bit coordinates, with room to
// round.
constexpr float kFarthestCoordinate = 32000.0f;

// Why the font is refused; thrown from wherever a read finds it, caught once at the top.
struct Refusal {
    std::string reason;
};

[[noreturn]] void Refuse(std::string reason) {
    throw Refusal{std::move(reason)};
}

std::string Tag(std::uint32_t tag) {
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<char>(tag >> (24 - 8 * i));
        text[static_cast<std::size_t>(i)] = c >= 0x20 && c < 0x7f ? c : '?';
    }
    return text;
}

// One table's bytes, read big-endian; a read outside them refuses the font.
class Table {
public:
    Table(std::span<const std::uint8_t> bytes, std::string name)
        : _bytes(bytes), _name(std::move(name)) {}

    [[nodiscard]] std::size_t GetSize() const noexcept { return _bytes.size(); }
    [[nodiscard]] std::span<const std::uint8_t> GetBytes() const noexcept { return _bytes; }

    [[nodiscard]] std::uint8_t U8(std::uint64_t at) const {
        Need(at, 1);
        return _bytes[at];
    }
    [[nodiscard]] std::int8_t S8(std::uint64_t at) const {
        return static_cast<std::int8_t>(U8(at));
    }
    [[nodiscard]] std::uint16_t U16(std::uint64_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(_bytes[at] << 8 | _bytes[at + 1]);
    }
    [[nodiscard]] std::int16_t S16(std::uint64_t at) const {
        return static_cast<std::int16_t>(U16(at));
    }
    [[nodiscard]] std::uint32_t U32(std::uint64_t at) const {
        Need(at, 4);
        return static_cast<std::uint32_t>(_bytes[at]) << 24 |
               static_cast<std::uint32_t>(_bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(_bytes[at + 2]) << 8 |
               static_cast<std::uint32_t>(_bytes[at + 3]);
    }

private:
    void Need(std::uint64_t at, std::uint64_t count) const {
        if (at > _bytes.size() || count > _bytes.size() - at) {
            Refuse(_name + " is cut short: it is read beyond its end");
        }
    }

    std::span<const std::uint8_t> _bytes;
    std::string _name;
};

// The bounds of an outline's points, in font units.
struct Extent {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    bool empty = true;

    void Add(float x, float y) noexcept {
        if (empty) {
            minX = maxX = x;
            minY = maxY = y;
            empty = false;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// What the reader makes of one glyph's outline.
struct Outline {
    std::size_t vertices = 0;
    std::size_t parts = 0;
    Extent extent;
    // The glyph's own box, from which the reader sizes its picture.
    float boxMinX = 0.0f;
    float boxMaxX = 0.0f;
    float boxMaxY = 0.0f;
};

// The tables the reader uses to bake characters, and the glyphs checked so far.
class Font {
public:
    Font(std::span<const std::uint8_t> bytes, float pixelHeight, int atlasWidth)
        : _file(bytes, "the file"), _atlasWidth(atlasWidth) {
        ReadDirectory();
        const Table head = Find("head");
        _longIndex = head.U16(50) == 1;
        if (head.U16(50) > 1) {
            Refuse("its glyph index has a format that is not read");
        }
        const Table hhea = Find("hhea");
        const int height = hhea.S16(4) - hhea.S16(6);
        if (height <= 0) {
            Refuse("its ascent is not above its descent, so it has no height");
        }
        _height = static_cast<float>(height);
        _scale = pixelHeight / static_cast<float>(height);  // as the reader works it out
        _longMetrics = hhea.U16(34);
        if (_longMetrics == 0) {
            Refuse("it has no glyph widths");
        }
        _glyphCount = Find("maxp").U16(4);
        if (_glyphCount == 0) {
            Refuse("it has no glyphs");
        }
        _hmtx = std::make_unique<Table>(Find("hmtx"));
        _loca = std::make_unique<Table>(Find("loca"));
        _glyf = std::make_unique<Table>(Find("glyf"));
        _cmap = std::make_unique<Table>(Find("cmap"));
        FindUnicodeMap();
    }

    // Checks everything the reader reads to bake this character.
    void CheckCharacter(int codepoint) {
        const std::int64_t glyph = FindGlyph(codepoint);
        if (glyph < 0 || glyph >= _glyphCount) {
            char text[16];
            std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codepoint));
            Refuse("its character map gives " + std::string(text) + " glyph " +
                   std::to_string(glyph) + ", beyond its " + std::to_string(_glyphCount) +
                   " glyphs");
        }
        const auto g = static_cast<std::uint32_t>(glyph);
        // Widths: the glyph's own, or the last long one and its own side bearing.
        if (g < _longMetrics) {
            (void)_hmtx->U32(4ull * g);
        } else {
            (void)_hmtx->U32(4ull * (_longMetrics - 1));
            (void)_hmtx->U16(4ull * _longMetrics + 2ull * (g - _longMetrics));
        }
        const Outline& outline = Check(g, 0);
        const float reach = kFarthestReach * _height;
        const Extent& e = outline.extent;
        if (!e.empty && (e.minX < -reach || e.minY < -reach || e.maxX > reach || e.maxY > reach)) {
            Refuse("glyph " + std::to_string(g) + " reaches too far from its origin");
        }
        // The reader draws an edge above the top of the glyph's picture only to stop at an
        // assertion; below its bottom and to its sides, edges are cut off.
        if (!e.empty && e.maxY > outline.boxMaxY) {
            Refuse("glyph " + std::to_string(g) + " has points above the top of its box");
        }
        // The reader starts a new row for a glyph that does not fit in this one, but takes it
        // for granted that a row is wide enough for any glyph.
        const float width =
            std::ceil(outline.boxMaxX * _scale) - std::floor(outline.boxMinX * _scale);
        if (!(width + 2.0f < static_cast<float>(_atlasWidth))) {
            Refuse("glyph " + std::to_string(g) + " is too wide to bake");
        }
    }

private:
    void ReadDirectory() {
        const std::uint32_t version = _file.U32(0);
        if (version == 0x4F54544Fu) {  // "OTTO"
            Refuse(
                "it has PostScript outlines (an OpenType CFF font); only TrueType outlines are "
                "read");
        }
        if (version == 0x74746366u) {  // "ttcf"
            Refuse("it is a collection of fonts; only single fonts are read");
        }
        if (version != 0x00010000u && version != 0x74727565u) {  // "true" on Apple's fonts
            Refuse("it is not a TrueType font");
        }
        const std::uint16_t tables = _file.U16(4);
        if (12ull + 16ull * tables > _file.GetSize()) {
            Refuse("its table directory runs past the end of the file");
        }
        _tables = tables;
    }

    // The first table of this name in the directory, as the reader takes it.
    [[nodiscard]] Table Find(const char (&name)[5]) const {
        const std::uint32_t tag =
            static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
            static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
        for (std::uint32_t i = 0; i < _tables; ++i) {
            const std::uint64_t record = 12ull + 16ull * i;
            if (_file.U32(record) != tag) {
                continue;
            }
            const std::uint64_t offset = _file.U32(record + 8);
            const std::uint64_t length = _file.U32(record + 12);
            if (offset > _file.GetSize() || length > _file.GetSize() - offset) {
                Refuse("its '" + Tag(tag) + "' table lies outside the file");
            }
            // The reader takes a table at the very start for none at all.
            if (offset < 12ull + 16ull * _tables) {
                Refuse("its '" + Tag(tag) + "' table overlaps its table directory");
            }
            return Table(_file.GetBytes().subspan(offset, length), "its '" + Tag(tag) + "' table");
        }
        Refuse("it has no '" + Tag(tag) + "' table");
    }

    // The reader keeps the last Unicode map of the character map's list.
    void FindUnicodeMap() {
        const std::uint16_t maps = _cmap->U16(2);
        bool found = false;
        for (std::uint32_t i = 0; i < maps; ++i) {
            const std::uint64_t record = 4ull + 8ull * i;
            const std::uint16_t platform = _cmap->U16(record);
            const std::uint16_t encoding = _cmap->U16(record + 2);
            if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) {
                _map = _cmap->U32(record + 4);
                found = true;
            }
        }
        if (!found) {
            Refuse("it has no Unicode character map");
        }
        const std::uint16_t format = _cmap->U16(_map);
        if (format != 0 && format != 4 && format != 6 && format != 12 && format != 13) {
            Refuse("its character map has format " + std::to_string(format) +
                   ", which is not read");
        }
    }

    // The glyph of a character, read as the reader reads it.
    [[nodiscard]] std::int64_t FindGlyph(int codepoint) const {
        const Table& t = *_cmap;
        const std::uint64_t m = _map;
        const auto cp = static_cast<std::uint32_t>(codepoint);
        switch (t.U16(m)) {
            case 0: {
                const std::int32_t bytes = t.U16(m + 2);
                return codepoint < bytes - 6 ? t.U8(m + 6 + cp) : 0;
            }
            case 6: {
                const std::uint32_t first = t.U16(m + 6);
                const std::uint32_t count = t.U16(m + 8);
                return cp >= first && cp < first + count ? t.U16(m + 10 + (cp - first) * 2ull) : 0;
            }
            case 4: {
                const std::uint32_t segments = t.U16(m + 6) >> 1;
                std::uint32_t range = t.U16(m + 8) >> 1;
                std::uint32_t selector = t.U16(m + 10);
                const std::uint32_t shift = t.U16(m + 12) >> 1;
                const std::uint64_t ends = m + 14;
                std::uint64_t search = ends;
                if (cp > 0xffff) {
                    return 0;
                }
                if (cp >= t.U16(search + shift * 2ull)) {
                    search += shift * 2ull;
                }
                search -= 2;
                while (selector != 0) {
                    range >>= 1;
                    if (cp > t.U16(search + range * 2ull)) {
                        search += range * 2ull;
                    }
                    --selector;
                }
                search += 2;
                const auto item = static_cast<std::uint16_t>((search - ends) >> 1);
                const std::uint16_t start = t.U16(m + 14 + segments * 2ull + 2 + 2ull * item);
                const std::uint16_t last = t.U16(ends + 2ull * item);
                if (cp < start || cp > last) {
                    return 0;
                }
                const std::uint16_t offset = t.U16(m + 14 + segments * 6ull + 2 + 2ull * item);
                if (offset == 0) {
                    return static_cast<std::uint16_t>(
                        cp + static_cast<std::uint32_t>(
                                 t.S16(m + 14 + segments * 4ull + 2 + 2ull * item)));
                }
                return t.U16(offset + (cp - start) * 2ull + m + 14 + segments * 6ull + 2 +
                             2ull * item);
            }
            default: {  // 12 and 13: groups of characters, searched by halves
                const std::uint32_t groups = t.U32(m + 12);
                std::int32_t low = 0;
                std::int32_t high = static_cast<std::int32_t>(groups);
                while (low < high) {
                    const std::int32_t mid = low + ((high - low) >> 1);
                    const std::uint64_t group = m + 16 + static_cast<std::uint64_t>(mid) * 12;
                    const std::uint32_t startChar = t.U32(group);
                    const std::uint32_t endChar = t.U32(group + 4);
                    if (cp < startChar) {
                        high = mid;
                    } else if (cp > endChar) {
                        low = mid + 1;
                    } else {
                        const std::uint32_t startGlyph = t.U32(group + 8);
                        return static_cast<std::int32_t>(
                            t.U16(m) == 12 ? startGlyph + cp - startChar : startGlyph);
                    }
                }
                return 0;
            }
        }
    }

    // The outline of a glyph and of every part it includes; each glyph is checked once.
    const Outline& Check(std::uint32_t glyph, int depth) {
        if (auto known = _outlines.find(glyph); known != _outlines.end()) {
            if (_checking.contains(glyph)) {
                Refuse("glyph " + std::to_string(glyph) + " includes itself");
            }
            return known->second;
        }
        if (depth > kDeepestNesting) {
            Refuse("glyph " + std::to_string(glyph) + " nests its parts too deep");
        }
        _outlines.emplace(glyph, Outline{});
        _checking.insert(glyph);
        Outline outline = ReadOutline(glyph, depth);
        _checking.erase(glyph);
        return _outlines[glyph] = outline;
    }

    Outline ReadOutline(std::uint32_t glyph, int depth) {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        if (_longIndex) {
            from = _loca->U32(4ull * glyph);
            to = _loca->U32(4ull * glyph + 4);
        } else {
            from = 2ull * _loca->U16(2ull * glyph);
            to = 2ull * _loca->U16(2ull * glyph + 2);
        }
        if (from == to) {
            return {};  // a glyph with no outline, such as the space
        }
        const std::string name = "glyph " + std::to_string(glyph);
        if (from > to || to > _glyf->GetSize()) {
            Refuse(name + " lies outside its 'glyf' table");
        }
        const Table g(_glyf->GetBytes().subspan(from, to - from), name);
        const std::int16_t contours = g.S16(0);
        if (g.S16(2) > g.S16(6) || g.S16(4) > g.S16(8)) {
            Refuse(name + " has a box whose corners are the wrong way round");
        }
        Outline outline;
        if (contours > 0) {
            outline = ReadSimple(g, name, contours);
        } else if (contours < 0) {
            outline = ReadComposite(g, name, depth);
        }
        outline.boxMinX = g.S16(2);
        outline.boxMaxX = g.S16(6);
        outline.boxMaxY = g.S16(8);
        return outline;
    }

    static Outline ReadSimple(const Table& g, const std::string& name, int contours) {
        std::vector<std::uint16_t> ends(static_cast<std::size_t>(contours));
        for (int k = 0; k < contours; ++k) {
            ends[static_cast<std::size_t>(k)] = g.U16(10 + 2ull * k);
            if (k > 0 &&
                ends[static_cast<std::size_t>(k)] <= ends[static_cast<std::size_t>(k) - 1]) {
                Refuse(name + " has contours that do not follow each other");
            }
        }
        const std::uint64_t instructions = g.U16(10 + 2ull * contours);
        std::uint64_t at = 12 + 2ull * contours + instructions;
        const std::size_t points = 1u + ends.back();
        std::vector<std::uint8_t> flags(points);
        std::uint8_t flag = 0;
        std::uint8_t repeats = 0;
        for (std::size_t i = 0; i < points; ++i) {
            if (repeats == 0) {
                flag = g.U8(at++);
                if ((flag & 8) != 0) {
                    repeats = g.U8(at++);
                }
            } else {
                --repeats;
            }
            flags[i] = flag;
        }
        // A contour of one point off the curve has the reader look at the point after the last.
        std::size_t start = 0;
        for (const std::uint16_t end : ends) {
            if (start == end && (flags[start] & 1) == 0) {
                Refuse(name + " has a contour of one point off the curve");
            }
            start = end + 1u;
        }
        // Coordinates add up in wide ints and are kept in 16 bits, as the reader keeps them.
        auto read = [&](std::uint8_t shortBit, std::uint8_t sameBit,
                        std::vector<std::int16_t>& out) {
            std::int32_t value = 0;
            for (std::size_t i = 0; i < points; ++i) {
                if ((flags[i] & shortBit) != 0) {
                    const std::int32_t step = g.U8(at++);
                    value += (flags[i] & sameBit) != 0 ? step : -step;
                } else if ((flags[i] & sameBit) == 0) {
                    value += g.S16(at);
                    at += 2;
                }
                out[i] = static_cast<std::int16_t>(value);
            }
        };
        std::vector<std::int16_t> xs(points);
        std::vector<std::int16_t> ys(points);
        read(2, 16, xs);
        read(4, 32, ys);
        Outline outline;
        outline.vertices = points + 2u * static_cast<std::size_t>(contours);
        for (std::size_t i = 0; i < points; ++i) {
            outline.extent.Add(xs[i], ys[i]);
        }
        return outline;
    }

    Outline ReadComposite(const Table& g, const std::string& name, int depth) {
        Outline outline;
        std::uint64_t at = 10;
        bool more = true;
        while (more) {
            const std::uint16_t flags = g.U16(at);
            const std::uint16_t part = g.U16(at + 2);
            at += 4;
            if ((flags & 2) == 0) {
                Refuse(name + " places a part by matching points, which is not read");
            }
            float dx = 0.0f;
            float dy = 0.0f;
            if ((flags & 1) != 0) {
                dx = g.S16(at);
                dy = g.S16(at + 2);
                at += 4;
            } else {
                dx = g.S8(at);
                dy = g.S8(at + 1);
                at += 2;
            }
            float a = 1.0f;
            float b = 0.0f;
            float c = 0.0f;
            float d = 1.0f;
            if ((flags & 8) != 0) {
                a = d = static_cast<float>(g.S16(at)) / 16384.0f;
                at += 2;
            } else if ((flags & 0x40) != 0) {
                a = static_cast<float>(g.S16(at)) / 16384.0f;
                d = static_cast<float>(g.S16(at + 2)) / 16384.0f;
                at += 4;
            } else if ((flags & 0x80) != 0) {
                a = static_cast<float>(g.S16(at)) / 16384.0f;
                b = static_cast<float>(g.S16(at + 2)) / 16384.0f;
                c = static_cast<float>(g.S16(at + 4)) / 16384.0f;
                d = static_cast<float>(g.S16(at + 6)) / 16384.0f;
                at += 8;
            }
            more = (flags & 0x20) != 0;
            if (part >= _glyphCount) {
                continue;  // the reader leaves out parts that name no glyph
            }
            const Outline inner = Check(part, depth + 1);
            outline.parts += 1 + inner.parts;
            outline.vertices += inner.vertices;
            if (outline.parts > kMostParts || outline.vertices > kMostVertices) {
                Refuse(name + " is made of too many parts");
            }
            if (inner.extent.empty) {
                continue;
            }
            // The reader scales each part twice over, once by the matrix and once by the length
            // of its columns; a part's corners bound where its points land.
            const float m = std::sqrt(a * a + b * b);
            const float n = std::sqrt(c * c + d * d);
            const Extent& e = inner.extent;
            for (const auto& [x, y] : {std::pair{e.minX, e.minY}, std::pair{e.minX, e.maxY},
                                       std::pair{e.maxX, e.minY}, std::pair{e.maxX, e.maxY}}) {
                const float px = m * (a * x + c * y + dx);
                const float py = n * (b * x + d * y + dy);
                if (!(std::abs(px) <= kFarthestCoordinate && std::abs(py) <= kFarthestCoordinate)) {
                    Refuse(name + " places a part beyond the font's coordinates");
                }
                // Kept in 16 bits as the reader keeps them, cut towards zero.
                outline.extent.Add(std::trunc(px), std::trunc(py));
            }
        }
        return outline;
    }

    Table _file;
    std::uint32_t _tables = 0;
    bool _longIndex = false;
    int _atlasWidth = 0;
    float _height = 0.0f;
    float _scale = 0.0f;
    std::uint32_t _longMetrics = 0;
    std::uint32_t _glyphCount = 0;
    std::unique_ptr<Table> _hmtx;
    std::unique_ptr<Table> _loca;
    std::unique_ptr<Table> _glyf;
    std::unique_ptr<Table> _cmap;
    std::uint64_t _map = 0;  // the Unicode map, from the start of the character map
    std::unordered_map<std::uint32_t, Outline> _outlines;
    std::unordered_set<std::uint32_t> _checking;  // glyphs whose parts are being checked
};

}  // namespace

std::string TrueTypeCheck::FindProblem(std::span<const std::uint8_t> font, int first, int count,
                                       float pixelHeight, int atlasWidth) {
    if (font.size() < 12) {
        return "it is too short to be a font";
    }
    if (font.size() > kMaxFileSize) {
        return "it is larger than " + std::to_string(kMaxFileSize / (1024 * 1024)) + " MB";
    }
    try {
        Font checked(font, pixelHeight, atlasWidth);
        for (int c = first; c < first + count; ++c) {
            checked.CheckCharacter(c);
        }
    } catch (const Refusal& refusal) {
        return refusal.reason;
    }
    return {};
}

}  // namespace Engine

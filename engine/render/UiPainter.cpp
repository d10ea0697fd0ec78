/*
 * Turns UI rectangles, images and text into coloured quads and triangles for the shared batch,
 * working with y up. Shapes without a texture of their own sample the white corner of the font
 * atlas, so they use the same texture as text. DrawImage crops straight fills itself and hands a
 * partial radial fill to RadialFill. DrawText decodes and wraps the whole string first, because
 * vertical alignment depends on the number of lines. Vertices carry mode 1 for the font atlas and
 * 0 for an image's own texture.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The lead byte tells how many bytes follow and supplies the top bits; each following byte adds
// six more. For C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9, which is é. A stray
// continuation byte comes out as its own value, and a sequence cut short by the end of the string
// yields the bits gathered so far.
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

QuadVertex At(glm::vec2 p, glm::vec2 uv, glm::vec4 color, float mode) {
    return {{p, 0.0f}, uv, color, mode};
}

// The point on the edge of the square [-1, 1]² in the direction of `angle`.
glm::vec2 OnSquare(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component stretches the unit vector to the edge: 45° goes from
    // (0.707, 0.707) to (1, 1). Sine and cosine are never both zero, so the divisor cannot be
    // zero.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void UiPainter::DrawRectangle(const Rect& rect, glm::vec4 color) {
    const glm::vec2 w = _font.GetWhiteUv();
    _batch.Quad(_font.GetTexture(), At(rect.GetMin(), w, color, 1.0f),
                At({rect.GetXMax(), rect.GetYMin()}, w, color, 1.0f),
                At(rect.GetMax(), w, color, 1.0f),
                At({rect.GetXMin(), rect.GetYMax()}, w, color, 1.0f));
}

void UiPainter::DrawImage(GLuint texture, const Rect& rect, glm::vec4 color,
                          Image::FillMethod method, Image::FillOrigin origin, bool clockwise,
                          float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    // A fill of zero draws nothing under any method, while a full radial fill skips the slices and
    // ends up as one plain quad.
    if (fill <= 0.0f || color.a <= 0.0f) {
        return;
    }
    if (method == Image::FillMethod::Radial360 && fill < 1.0f) {
        RadialFill(texture, rect, color, origin, clockwise, fill);
        return;
    }
    // The filled part as a share of the rectangle, in 0..1 across and up.
    glm::vec2 lo(0.0f);
    // With origin Right and fill 0.25, lo.x becomes 0.75, so a rectangle from x = 100 with width
    // 200 is drawn from 250 to 300.
    glm::vec2 hi(1.0f);
    if (method == Image::FillMethod::Horizontal) {
        if (origin == Image::FillOrigin::Right) {
            lo.x = 1.0f - fill;
        } else {
            hi.x = fill;
        }
    } else if (method == Image::FillMethod::Vertical) {
        if (origin == Image::FillOrigin::Top) {
            lo.y = 1.0f - fill;
        } else {
            hi.y = fill;
        }
    }
    const glm::vec2 p0 = rect.GetMin() + lo * rect.GetSize();
    const glm::vec2 p1 = rect.GetMin() + hi * rect.GetSize();
    if (texture == 0) {
        DrawRectangle({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, color);
        return;
    }
    // lo and hi serve as UVs too, so a partial fill crops the image instead of squeezing it.
    _batch.Quad(texture, At(p0, lo, color, 0.0f), At({p1.x, p0.y}, {hi.x, lo.y}, color, 0.0f),
                At(p1, hi, color, 0.0f), At({p0.x, p1.y}, {lo.x, hi.y}, color, 0.0f));
}

void UiPainter::RadialFill(GLuint texture, const Rect& rect, glm::vec4 color,
                           Image::FillOrigin origin, bool clockwise, float fill) {
    float start = 0.0f;
    switch (origin) {
        case Image::FillOrigin::Bottom:
            start = -kPi / 2.0f;
            break;
        case Image::FillOrigin::Right:
            start = 0.0f;
            break;
        case Image::FillOrigin::Top:
            start = kPi / 2.0f;
            break;
        case Image::FillOrigin::Left:
            start = kPi;
            break;
    }
    // Angles grow counter-clockwise with y up, hence the negative sweep for clockwise.
    const float sweep = 2.0f * kPi * fill * (clockwise ? -1.0f : 1.0f);
    // Break the sweep at every corner of the square so that each slice lies on one edge.
    std::vector<float> angles{start};
    const float step = kPi / 2.0f;
    const float lo = std::min(start, start + sweep);
    const float hi = std::max(start, start + sweep);
    // Starts at the first corner (an odd multiple of 45°) not below lo. From Top, clockwise, fill
    // 0.25: lo is 0 and hi is 90°, so only the corner at 45° is added and two triangles result.
    for (float corner = std::ceil((lo - kPi / 4.0f) / step) * step + kPi / 4.0f; corner < hi;
         corner += step) {
        if (corner > lo) {
            angles.push_back(corner);
        }
    }
    angles.push_back(start + sweep);
    // A clockwise sweep starts at its largest angle; sorting gives the triangles the same winding
    // in both directions.
    std::sort(angles.begin(), angles.end());
    const bool plain = texture == 0;
    const GLuint tex = plain ? _font.GetTexture() : texture;
    const float mode = plain ? 1.0f : 0.0f;
    auto vertex = [&](glm::vec2 square) {
        // Maps the square's -1..1 to 0..1. Angles are taken on the square and then stretched with
        // it, so 45° meets the rectangle's corner whatever its proportions.
        const glm::vec2 share = square * 0.5f + 0.5f;
        return At(rect.GetMin() + share * rect.GetSize(), plain ? _font.GetWhiteUv() : share, color,
                  mode);
    };
    const QuadVertex center = vertex({0.0f, 0.0f});
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        _batch.Triangle(tex, center, vertex(OnSquare(angles[i])), vertex(OnSquare(angles[i + 1])));
    }
}

void UiPainter::DrawText(std::string_view utf8, const Rect& rect, float pixelSize,
                         Text::Alignment alignment, glm::vec4 color) {
    if (pixelSize <= 0.0f || color.a <= 0.0f) {
        return;
    }
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::u32string> lines;
    std::u32string line;
    std::u32string word;
    // Adds the pending word to the line, or starts a new line with it when the two together are
    // too wide. Runs of spaces collapse, since an empty word is ignored.
    auto flushWord = [&] {
        if (word.empty()) {
            return;
        }
        std::u32string joined = line.empty() ? word : line + U' ' + word;
        // The first word of a line is accepted at any width, so an overlong word sticks out of the
        // rectangle and is not split.
        if (!line.empty() && _font.Measure(joined, pixelSize) > rect.width) {
            lines.push_back(line);
            line = word;
        } else {
            line = std::move(joined);
        }
        word.clear();
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flushWord();
            // Pushed even when empty, which keeps blank lines and counts them in the block height.
            lines.push_back(line);
            line.clear();
        } else if (c == U' ') {
            flushWord();
        } else {
            word.push_back(c);
        }
    }
    flushWord();
    lines.push_back(line);

    const float lineHeight = _font.GetLineHeight(pixelSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on the alignments being numbered in rows of three from the top left: 5 gives column 2
    // and row 1, the middle right.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    float top = rect.GetYMax();
    if (row == 1) {
        // For a rectangle from y = 0 to 100 and a block 40 high, the top is 70 here and 40 in the
        // bottom row.
        top = rect.GetCenter().y + blockHeight * 0.5f;
    } else if (row == 2) {
        top = rect.GetYMin() + blockHeight;
    }
    // Lines sit on whole pixels so that glyphs stay crisp.
    float baseline = std::round(top - _font.GetAscent(pixelSize));
    for (const std::u32string& l : lines) {
        const float width = _font.Measure(l, pixelSize);
        float x = rect.GetXMin();
        if (column == 1) {
            x = rect.GetCenter().x - width * 0.5f;
        } else if (column == 2) {
            x = rect.GetXMax() - width;
        }
        x = std::round(x);
        for (char32_t c : l) {
            const Font::Glyph g = _font.GetGlyph(c, pixelSize);
            if (g.visible) {
                const glm::vec2 p0(x + g.min.x, baseline + g.min.y);
                const glm::vec2 p1(x + g.max.x, baseline + g.max.y);
                _batch.Quad(_font.GetTexture(), At(p0, g.uvMin, color, 1.0f),
                            At({p1.x, p0.y}, {g.uvMax.x, g.uvMin.y}, color, 1.0f),
                            At(p1, g.uvMax, color, 1.0f),
                            At({p0.x, p1.y}, {g.uvMin.x, g.uvMax.y}, color, 1.0f));
            }
            // Invisible glyphs still move the pen, which is how spaces take up room.
            x += g.advance;
        }
        // The step is rounded as well, so later baselines stay on whole pixels.
        baseline -= std::round(lineHeight);
    }
}

}  // namespace Engine

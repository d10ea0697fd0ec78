/*
 * Turns rectangles, partly filled images and text into textured quads and triangles for the batch.
 * Plain shapes and glyphs both sample the font's texture, plain shapes at a single white spot,
 * while pictures bring their own texture. DrawImage either crops one quad or hands a partial
 * radial fill to RadialFill, which cuts it into triangles. DrawText takes its wrapped lines from
 * the layout cache and only places them. Y grows upwards throughout, so the first text line has
 * the highest baseline.
 */
#include "engine/gles/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/gles/Font.h"
#include "engine/gles/QuadBatch.h"
#include "engine/gles/TextLayoutCache.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// `mode` is 1 where the font texture is sampled and 0 where a picture is.
QuadVertex At(glm::vec2 p, glm::vec2 uv, glm::vec4 color, float mode) {
    return {{p, 0.0f}, uv, color, mode};
}

// The point on the edge of the square [-1, 1]² in the direction of `angle`.
glm::vec2 OnSquare(float angle) {
    // Dividing by the larger component stretches the unit vector until it meets an edge: 45° gives
    // (0.71, 0.71) / 0.71 = (1, 1). That component is at least about 0.71, so the divisor is never
    // zero.
    const glm::vec2 d(std::cos(angle), std::sin(angle));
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
    if (fill <= 0.0f || color.a <= 0.0f) {
        return;
    }
    // A full circle needs no slices and falls through to the single quad below.
    if (method == Image::FillMethod::Radial360 && fill < 1.0f) {
        RadialFill(texture, rect, color, origin, clockwise, fill);
        return;
    }
    // The filled part as a share of the rectangle, in 0..1 across and up.
    glm::vec2 lo(0.0f);
    glm::vec2 hi(1.0f);
    if (method == Image::FillMethod::Horizontal) {
        // Any origin other than Right fills from the left, and below any other than Top fills from
        // the bottom.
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
    // The shares place the corners and also serve as texture coordinates, so a partial fill crops
    // the picture instead of squeezing it: Horizontal from Right at 0.25 gives lo.x = 0.75 and
    // shows the rightmost quarter.
    const glm::vec2 p0 = rect.GetMin() + lo * rect.GetSize();
    const glm::vec2 p1 = rect.GetMin() + hi * rect.GetSize();
    if (texture == 0) {
        DrawRectangle({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, color);
        return;
    }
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
    // Angles grow counterclockwise, so a clockwise fill sweeps through negative ones.
    const float sweep = 2.0f * kPi * fill * (clockwise ? -1.0f : 1.0f);
    // Break the sweep at every corner of the square so that each slice lies on one edge.
    std::vector<float> angles{start};
    const float step = kPi / 2.0f;
    const float lo = std::min(start, start + sweep);
    const float hi = std::max(start, start + sweep);
    // Corners lie at 45° plus multiples of 90°, and the loop starts at the first one not below
    // `lo`. Bottom, counterclockwise, at fill 0.5 covers -90° to 90°: ceil(-1.5) = -1 gives -45°,
    // then 45° follows, and 135° is past `hi`. With both ends added that makes three slices.
    for (float corner = std::ceil((lo - kPi / 4.0f) / step) * step + kPi / 4.0f; corner < hi;
         corner += step) {
        // A corner exactly at `lo` is already an end of the sweep and would add an empty slice.
        if (corner > lo) {
            angles.push_back(corner);
        }
    }
    angles.push_back(start + sweep);
    // A clockwise sweep puts its largest angle first; sorting makes neighbours in the list
    // neighbours on the edge.
    std::sort(angles.begin(), angles.end());
    const bool plain = texture == 0;
    const GLuint tex = plain ? _font.GetTexture() : texture;
    const float mode = plain ? 1.0f : 0.0f;
    auto vertex = [&](glm::vec2 square) {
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
    const std::vector<TextLayout::Line>& lines = _layouts.Get(utf8, pixelSize, rect.width).lines;
    const float lineHeight = _font.GetLineHeight(pixelSize);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The enum's values are read as a 3 by 3 grid, row by row from the top: 5 gives row 1 and
    // column 2, middle right. Reordering them would misplace text.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    float top = rect.GetYMax();
    if (row == 1) {
        top = rect.GetCenter().y + blockHeight * 0.5f;
    } else if (row == 2) {
        top = rect.GetYMin() + blockHeight;
    }
    // Lines sit on whole pixels so that glyphs stay crisp.
    float baseline = std::round(top - _font.GetAscent(pixelSize));
    for (const TextLayout::Line& l : lines) {
        const float width = l.width;
        float x = rect.GetXMin();
        if (column == 1) {
            x = rect.GetCenter().x - width * 0.5f;
        } else if (column == 2) {
            x = rect.GetXMax() - width;
        }
        x = std::round(x);
        for (char32_t c : l.text) {
            const Font::Glyph g = _font.GetGlyph(c, pixelSize);
            if (g.visible) {
                const glm::vec2 p0(x + g.min.x, baseline + g.min.y);
                const glm::vec2 p1(x + g.max.x, baseline + g.max.y);
                _batch.Quad(_font.GetTexture(), At(p0, g.uvMin, color, 1.0f),
                            At({p1.x, p0.y}, {g.uvMax.x, g.uvMin.y}, color, 1.0f),
                            At(p1, g.uvMax, color, 1.0f),
                            At({p0.x, p1.y}, {g.uvMin.x, g.uvMax.y}, color, 1.0f));
            }
            // A glyph that is not visible draws nothing but still takes up its width.
            x += g.advance;
        }
        // A whole step keeps every later baseline on a whole pixel, as the first one is. Nothing
        // here clips lines that leave the rectangle.
        baseline -= std::round(lineHeight);
    }
}

}  // namespace Engine

#pragma once

#include <string_view>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace Engine {

class Font;
class QuadBatch;
class TextLayoutCache;

// Turns UI elements into flat shapes in screen pixels: images with their fill, and text laid out
// in its rectangle.
class UiPainter {
public:
    // Text is laid out through `layouts`, which must be of `font`.
    UiPainter(QuadBatch& batch, const Font& font, TextLayoutCache& layouts) noexcept
        : _batch(batch), _font(font), _layouts(layouts) {}

    // `texture` is the picture's texture, or 0 for a plain rectangle.
    void DrawImage(GLuint texture, const Rect& rect, glm::vec4 color, Image::FillMethod method,
                   Image::FillOrigin origin, bool clockwise, float fill);
    void DrawRectangle(const Rect& rect, glm::vec4 color);
    // Wraps at word boundaries to the rectangle's width; lines after '\n' start afresh.
    void DrawText(std::string_view utf8, const Rect& rect, float pixelSize,
                  Text::Alignment alignment, glm::vec4 color);

private:
    void RadialFill(GLuint texture, const Rect& rect, glm::vec4 color, Image::FillOrigin origin,
                    bool clockwise, float fill);

    QuadBatch& _batch;
    const Font& _font;
    TextLayoutCache& _layouts;
};

}  // namespace Engine

/*
 * Computes a square RGBA image on the CPU, with one grey in the colour channels and a radial
 * falloff in alpha, and uploads it as a clamped, linearly filtered texture.
 */
#include "engine/gles/RadialTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

GlTexture MakeRadialTexture(int size, std::uint8_t grey,
                            const std::function<float(float)>& falloff) {
    // Fills the alpha bytes too; the loop overwrites them.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, grey);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, mapped to -1..1: for size 64 the first column lies at 0.5
            // / 32 - 1 = -0.984.
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / (size * 0.5f) - 1.0f;
            // Corners lie beyond the rim; the clamp keeps a falloff such as a power of 1 - r from
            // getting a negative base.
            const float r = std::min(glm::length(d), 1.0f);
            pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(falloff(r) * 255.0f));
        }
    }
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.GetId());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace Engine

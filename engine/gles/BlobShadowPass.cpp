/*
 * Turns each blob shadow into one flat textured quad just above its ground height and blends the
 * frame's quads in as black. Begin empties the batch and the count, Add appends a quad for a
 * shadow that would show, and Draw flushes what was gathered, so a frame calls them in that order.
 * The quads share one texture, and a shadow's own strength travels in the alpha of its vertices.
 */
#include "engine/gles/BlobShadowPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/gles/RadialTexture.h"
#include "engine/visuals/BlobShadow.h"

namespace Engine {
namespace {

// Lifted off the ground so that the ground never shows through it.
constexpr float kLift = 0.015f;

// Black, its coverage falling smoothly from the centre to nothing at the rim.
GlTexture MakeShadowTexture() {
    // At r = 0, 0.5 and 1 this gives 1, 0.5625 and 0; the slope is zero at both ends, so no edge
    // shows.
    return MakeRadialTexture(64, 0, [](float r) { return (1.0f - r * r) * (1.0f - r * r); });
}

QuadVertex Vertex(glm::vec3 p, glm::vec2 uv, float alpha) {
    QuadVertex v;
    v.position = p;
    v.uv = uv;
    v.color = {0.0f, 0.0f, 0.0f, alpha};
    v.mode = 0.0f;
    return v;
}

}  // namespace

BlobShadowPass::BlobShadowPass() : _texture(MakeShadowTexture()) {}

void BlobShadowPass::Begin() noexcept {
    _drawn = 0;
    _quads.Begin();
}

void BlobShadowPass::Add(const BlobShadow& shadow, const glm::mat4& world) {
    if (!shadow.enabled || shadow.radius <= 0.0f || shadow.strength <= 0.0f) {
        return;
    }
    const glm::vec3 at(world[3]);
    const float height = std::max(at.y - shadow.groundHeight, 0.0f);
    // A fadeHeight of zero or less counts as fully faded, which drops the shadow instead of
    // dividing by zero.
    const float fade = shadow.fadeHeight > 0.0f ? height / shadow.fadeHeight : 1.0f;
    if (fade >= 1.0f) {
        return;
    }
    const float scale =
        std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[2])));
    // Higher up, the shadow is fainter and wider, as a soft light would make it.
    const float r = shadow.radius * scale * (1.0f + 0.5f * fade);
    // Halfway up, a strength of 0.8 leaves 0.8 * 0.5 * 0.5 = 0.2, on a radius 1.25 times as wide.
    const float alpha = std::min(shadow.strength, 1.0f) * (1.0f - fade) * (1.0f - fade);
    const glm::vec3 c{at.x, shadow.groundHeight + kLift, at.z};
    _quads.Quad(_texture.GetId(), Vertex(c + glm::vec3(-r, 0, -r), {0, 0}, alpha),
                Vertex(c + glm::vec3(r, 0, -r), {1, 0}, alpha),
                Vertex(c + glm::vec3(r, 0, r), {1, 1}, alpha),
                Vertex(c + glm::vec3(-r, 0, r), {0, 1}, alpha));
    ++_drawn;
}

int BlobShadowPass::Draw(const ShaderProgram& quadProgram, const glm::mat4& viewProjection) {
    if (_quads.IsEmpty()) {
        return 0;
    }
    glEnable(GL_DEPTH_TEST);
    // Without depth writes, overlapping shadows blend instead of cutting each other off.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    quadProgram.Use();
    quadProgram.Set("uViewProjection", viewProjection);
    const int calls = _quads.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace Engine

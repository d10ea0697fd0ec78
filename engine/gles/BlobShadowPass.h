#pragma once
// Draws the blob shadows of a scene: a soft dark disc on the ground under each, blended over
// what is already drawn and hidden where something stands in front of it.

#include <glm/glm.hpp>

#include "engine/gles/GlObject.h"
#include "engine/gles/QuadBatch.h"
#include "engine/gles/ShaderProgram.h"

namespace Engine {

class BlobShadow;

class BlobShadowPass {
public:
    BlobShadowPass();

    // Gathers the frame's shadows, each under its object's placement in the world.
    void Begin() noexcept;
    void Add(const BlobShadow& shadow, const glm::mat4& world);
    // With the flat-shape program; returns the number of draw calls. Leaves depth writes on.
    int Draw(const ShaderProgram& quadProgram, const glm::mat4& viewProjection);

    [[nodiscard]] int GetDrawnCount() const noexcept { return _drawn; }

private:
    GlTexture _texture;
    QuadBatch _quads;
    int _drawn = 0;
};

}  // namespace Engine

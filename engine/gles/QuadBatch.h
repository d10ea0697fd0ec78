#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gles/GlObject.h"
#include "engine/gles/QuadVertex.h"

namespace Engine {

// Flat shapes gathered in drawing order and drawn with as few calls as the texture changes allow.
class QuadBatch {
public:
    QuadBatch();

    void Begin() noexcept;
    // Corners counter-clockwise from the lower left; starts a new run when the texture changes.
    void Quad(GLuint texture, const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
              const QuadVertex& d);
    void Triangle(GLuint texture, const QuadVertex& a, const QuadVertex& b, const QuadVertex& c);
    // Uploads and draws every run with the program in use; returns the number of draw calls.
    int Flush();
    [[nodiscard]] bool IsEmpty() const noexcept { return _indices.empty(); }

private:
    struct Run {
        GLuint texture;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    void UseTexture(GLuint texture);

    std::vector<QuadVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    GlVertexArray _vao;
    GlBuffer _vbo;
    GlBuffer _ebo;
};

}  // namespace Engine

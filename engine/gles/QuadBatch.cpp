/*
 * Gathers quads and triangles into one vertex list and one index list, split into runs of equal
 * texture, then uploads both and issues a draw call per run. Begin empties the lists, Quad and
 * Triangle append, and Flush draws and empties them again. The caller sets the program, its
 * uniforms, blending and depth state before Flush.
 */
#include "engine/gles/QuadBatch.h"

#include <cstddef>

namespace Engine {

// The vertex array records the attribute layout and the element buffer, so it must be bound before
// either is set. Locations 0 to 3 have to match the inputs of the program in use at Flush.
QuadBatch::QuadBatch() : _vao(MakeVertexArray()), _vbo(MakeBuffer()), _ebo(MakeBuffer()) {
    glBindVertexArray(_vao.GetId());
    glBindBuffer(GL_ARRAY_BUFFER, _vbo.GetId());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo.GetId());
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, mode)));
    // Unbound so that a later element buffer binding elsewhere does not replace the one recorded
    // here.
    glBindVertexArray(0);
}

// Clearing keeps the vectors' capacity, so a refill of similar size need not allocate.
void QuadBatch::Begin() noexcept {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

// Looks at the last run alone: textures A, B, A make three runs, because merging the two A runs
// would change what is drawn over what. Two quads with A and a triangle with B give {A, 0, 12} and
// {B, 12, 3}.
void QuadBatch::UseTexture(GLuint texture) {
    if (_runs.empty() || _runs.back().texture != texture) {
        _runs.push_back({texture, _indices.size(), 0});
    }
}

void QuadBatch::Quad(GLuint texture, const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                     const QuadVertex& d) {
    UseTexture(texture);
    // Indices count from the start of the whole list, not of the run, so a second quad uses 4, 5,
    // 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c, d});
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    _runs.back().indexCount += 6;
}

void QuadBatch::Triangle(GLuint texture, const QuadVertex& a, const QuadVertex& b,
                         const QuadVertex& c) {
    UseTexture(texture);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), {a, b, c});
    _indices.insert(_indices.end(), {base, base + 1, base + 2});
    _runs.back().indexCount += 3;
}

int QuadBatch::Flush() {
    if (_indices.empty()) {
        return 0;
    }
    glBindVertexArray(_vao.GetId());
    glBindBuffer(GL_ARRAY_BUFFER, _vbo.GetId());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(QuadVertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    // No element buffer is bound by hand: binding the vertex array above brought it back. The
    // array buffer is not part of that state and had to be bound.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    int calls = 0;
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : _runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        // The last argument is an offset in bytes, so a run starting at index 12 is read from byte
        // 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
        ++calls;
    }
    glBindVertexArray(0);
    Begin();
    return calls;
}

}  // namespace Engine

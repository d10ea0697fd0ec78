#pragma once

#include "engine/gles/GlObject.h"
#include "engine/gles/MeshData.h"

namespace Engine {

// A mesh in GL buffers, with its vertex array; per-instance attributes are pointed at per draw.
class GpuMesh {
public:
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kNormal = 1;
    // Four columns of the model matrix, then colour, then material parameters.
    static constexpr GLuint kInstanceFirst = 2;
    static constexpr GLuint kInstanceCount = 6;

    explicit GpuMesh(const MeshData& data);

    // Binds the vertex array with the instance attributes read from `instances` at `offset`.
    void Bind(GLuint instances, GLintptr offset) const noexcept;
    [[nodiscard]] GLsizei GetIndexCount() const noexcept { return _indexCount; }

private:
    GlVertexArray _vao;
    GlBuffer _vertices;
    GlBuffer _indices;
    GLsizei _indexCount = 0;
};

}  // namespace Engine

/*
 * Uploads a mesh once into static buffers and records its layout in a vertex array; Bind then
 * attaches a range of per-instance data before an instanced draw.
 */
#include "engine/gles/GpuMesh.h"

#include <cstddef>
#include <cstdint>

#include "engine/gles/MeshInstance.h"

namespace Engine {

GpuMesh::GpuMesh(const MeshData& data)
    : _vao(MakeVertexArray()),
      _vertices(MakeBuffer()),
      _indices(MakeBuffer()),
      _indexCount(static_cast<GLsizei>(data.indices.size())) {
    glBindVertexArray(_vao.GetId());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.GetId());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshData::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<const void*>(offsetof(MeshData::Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshData::Vertex),
                          reinterpret_cast<const void*>(offsetof(MeshData::Vertex, normal)));
    // The vertex array remembers this binding, so Bind restores the indices with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.GetId());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    for (GLuint i = 0; i < kInstanceCount; ++i) {
        glEnableVertexAttribArray(kInstanceFirst + i);
        // A divisor of 1 advances these attributes once per instance instead of per vertex. Their
        // pointers are set in Bind, which must run before drawing.
        glVertexAttribDivisor(kInstanceFirst + i, 1);
    }
    glBindVertexArray(0);
}

// The offset, in bytes, goes into the pointers, so instances count from there. Each attribute is
// one 16-byte vec4: the third starts at offset + 32.
void GpuMesh::Bind(GLuint instances, GLintptr offset) const noexcept {
    glBindVertexArray(_vao.GetId());
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < kInstanceCount; ++i) {
        const auto at = static_cast<std::uintptr_t>(offset) + i * sizeof(glm::vec4);
        glVertexAttribPointer(kInstanceFirst + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(at));
    }
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// Triangles on the CPU: positions with normals, and indices three per triangle.
struct MeshData {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

}  // namespace Engine

/*
 * Builds vertex and index lists for simple solids on the CPU. Flat faces go through Quad or Disc;
 * round ones lay out rings from bottom to top and have JoinRings stitch them. The helpers append
 * to the mesh they are given and number new vertices from its current size, so parts can be
 * chained. Indices are 16-bit, so one mesh can address 65536 vertices. Triangles wind
 * counter-clockwise about their outward normal in right-handed axes, and the renderer's culling
 * depends on that.
 */
#include "engine/gles/MeshFactory.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine::MeshFactory {
namespace {

using Vertex = MeshData::Vertex;
constexpr float kPi = std::numbers::pi_v<float>;

// The half-edges u and v run from the centre to the sides, so a half-edge of 5 gives a side of 10.
// The order of u and v fixes the facing: the normal is u cross v, and swapping them turns the face
// over. Neither may be zero or parallel to the other, or there is no normal to normalise.
void Quad(MeshData& mesh, glm::vec3 center, glm::vec3 u, glm::vec3 v) {
    const glm::vec3 normal = glm::normalize(glm::cross(u, v));
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({center - u - v, normal});
    mesh.vertices.push_back({center + u - v, normal});
    mesh.vertices.push_back({center + u + v, normal});
    mesh.vertices.push_back({center - u + v, normal});
    // Two triangles sharing the diagonal from the first corner to the third.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
    }
}

// A grid of rings around Y, `rings` rows of `slices + 1` vertices, joined into triangles.
void JoinRings(MeshData& mesh, std::uint16_t base, int rings, int slices) {
    // A row has one vertex more than it has slices: the last repeats the first position, so a + 1
    // below needs no wrap-around at the seam.
    const int row = slices + 1;
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < slices; ++s) {
            // With 20 slices a row is 21 vertices, so the cell at r = 1, s = 2 has a = base + 23
            // and b = base + 44, directly above it. Rows have to rise and longitude has to grow
            // for these triangles to face outwards.
            const auto a = static_cast<std::uint16_t>(base + r * row + s);
            const auto b = static_cast<std::uint16_t>(a + row);
            mesh.indices.insert(mesh.indices.end(), {a, static_cast<std::uint16_t>(a + 1), b});
            mesh.indices.insert(mesh.indices.end(), {static_cast<std::uint16_t>(a + 1),
                                                     static_cast<std::uint16_t>(b + 1), b});
        }
    }
}

// Rings of a sphere of this radius from latitude `from` to `to` (radians, -pi/2 at the bottom),
// its centre lifted by `lift`.
void SphereRings(MeshData& mesh, float radius, float lift, float from, float to, int stacks,
                 int slices) {
    // Taken before the first push, so that JoinRings finds this part's rings behind whatever the
    // mesh already holds.
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (int i = 0; i <= stacks; ++i) {
        // Both ends are included, hence stacks + 1 rings. `stacks` is a divisor and must be above
        // zero, and `from` must lie below `to` to keep the faces outward.
        const float lat = from + (to - from) * static_cast<float>(i) / static_cast<float>(stacks);
        for (int s = 0; s <= slices; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            // Longitude 0 points along +Z and grows towards +X. The unit direction serves as the
            // normal and, scaled, as the position; at a pole the whole ring falls on one point.
            const glm::vec3 n(std::cos(lat) * std::sin(lon), std::sin(lat),
                              std::cos(lat) * std::cos(lon));
            mesh.vertices.push_back({n * radius + glm::vec3(0.0f, lift, 0.0f), n});
        }
    }
    JoinRings(mesh, base, stacks + 1, slices);
}

// A fan around its own centre vertex. The rim is not shared with the side wall it closes, because
// the same positions need a vertical normal here to give a hard edge.
void Disc(MeshData& mesh, float y, float radius, int slices, bool up) {
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const auto center = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int s = 0; s <= slices; ++s) {
        const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
        mesh.vertices.push_back({{std::sin(lon) * radius, y, std::cos(lon) * radius}, normal});
    }
    for (int s = 0; s < slices; ++s) {
        const auto a = static_cast<std::uint16_t>(center + 1 + s);
        const auto b = static_cast<std::uint16_t>(a + 1);
        // The rim runs from +Z towards +X, which winds counter-clockwise seen from above; a disc
        // facing down swaps two corners to face the other way.
        if (up) {
            mesh.indices.insert(mesh.indices.end(), {center, a, b});
        } else {
            mesh.indices.insert(mesh.indices.end(), {center, b, a});
        }
    }
}

}  // namespace

MeshData Box() {
    MeshData faces;
    const float h = 0.5f;
    // In these six calls the half-edges are ordered so that u cross v points away from the box:
    // here (0, 0, -h) cross (0, h, 0) lies along +X.
    Quad(faces, {h, 0, 0}, {0, 0, -h}, {0, h, 0});
    Quad(faces, {-h, 0, 0}, {0, 0, h}, {0, h, 0});
    Quad(faces, {0, h, 0}, {h, 0, 0}, {0, 0, -h});
    Quad(faces, {0, -h, 0}, {h, 0, 0}, {0, 0, h});
    Quad(faces, {0, 0, h}, {h, 0, 0}, {0, h, 0});
    Quad(faces, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});
    // The eight corners shared by the faces, with no normal: the shader shades them flat. A wall
    // of boxes then costs a third of the vertex work.
    MeshData mesh;
    for (std::uint16_t index : faces.indices) {
        const glm::vec3 p = faces.vertices[index].position;
        std::uint16_t shared = 0;
        // Exact comparison works because each coordinate comes out as exactly 0.5 or -0.5. The 24
        // face vertices shrink to 8, while the 36 indices keep their order and so their winding.
        while (shared < mesh.vertices.size() && mesh.vertices[shared].position != p) {
            ++shared;
        }
        if (shared == mesh.vertices.size()) {
            mesh.vertices.push_back({p, glm::vec3(0.0f)});
        }
        mesh.indices.push_back(shared);
    }
    return mesh;
}

MeshData Sphere(int slices, int stacks) {
    MeshData mesh;
    // From pole to pole. The default 20 slices and 14 stacks give 15 rings of 21, which is 315
    // vertices.
    SphereRings(mesh, 0.5f, 0.0f, -kPi / 2.0f, kPi / 2.0f, stacks, slices);
    return mesh;
}

MeshData Capsule(int slices, int capStacks) {
    MeshData mesh;
    // The lower cap is centred at -0.5 with radius 0.5, so it reaches down to -1; the upper one
    // mirrors it up to 1.
    SphereRings(mesh, 0.5f, -0.5f, -kPi / 2.0f, 0.0f, capStacks, slices);
    // The side: two rings at the caps' equators.
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (float y : {-0.5f, 0.5f}) {
        for (int s = 0; s <= slices; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            const glm::vec3 n(std::sin(lon), 0.0f, std::cos(lon));
            mesh.vertices.push_back({n * 0.5f + glm::vec3(0.0f, y, 0.0f), n});
        }
    }
    // Joins just the two side rings. The caps have their own vertices at the same equators with
    // the same horizontal normals, so the shading runs on smoothly.
    JoinRings(mesh, base, 2, slices);
    SphereRings(mesh, 0.5f, 0.5f, 0.0f, kPi / 2.0f, capStacks, slices);
    return mesh;
}

MeshData Cylinder(int slices) {
    MeshData mesh;
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    for (float y : {-1.0f, 1.0f}) {
        for (int s = 0; s <= slices; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            const glm::vec3 n(std::sin(lon), 0.0f, std::cos(lon));
            mesh.vertices.push_back({n * 0.5f + glm::vec3(0.0f, y, 0.0f), n});
        }
    }
    // The side must be joined before the discs are added or after, but always from the base taken
    // above, as its two rings lie together there.
    JoinRings(mesh, base, 2, slices);
    Disc(mesh, 1.0f, 0.5f, slices, true);
    Disc(mesh, -1.0f, 0.5f, slices, false);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    // One quad facing +Y, since (5, 0, 0) cross (0, 0, -5) points up. Seen from below it is a back
    // face.
    Quad(mesh, {0, 0, 0}, {5, 0, 0}, {0, 0, -5});
    return mesh;
}

MeshData Cone(int slices) {
    MeshData mesh;
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    // The side's normals lean up by the slope: 0.5 out over 2 up.
    for (float y : {-1.0f, 1.0f}) {
        // The top ring has radius 0, so its vertices meet at the tip but keep a normal per slice;
        // a single tip vertex could not shade the sides separately.
        const float radius = y < 0.0f ? 0.5f : 0.0f;
        for (int s = 0; s <= slices; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            // The slant runs (-0.5, 2) in radius and height, and (1, 0.25) is perpendicular to it:
            // -0.5 + 0.5 = 0.
            const glm::vec3 n = glm::normalize(glm::vec3(std::sin(lon), 0.25f, std::cos(lon)));
            mesh.vertices.push_back(
                {glm::vec3(std::sin(lon) * radius, y, std::cos(lon) * radius), n});
        }
    }
    JoinRings(mesh, base, 2, slices);
    Disc(mesh, -1.0f, 0.5f, slices, false);
    return mesh;
}

MeshData Torus(int segments, int sides) {
    // Ring plus tube gives the outer radius of 0.5. The ring must stay larger than the tube, or
    // the inner side would cross the axis and turn its faces over.
    constexpr float kRing = 0.35f;
    constexpr float kTube = 0.15f;
    MeshData mesh;
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    // Laid out as a sphere's rings, the tube's angle for the latitude, so that the faces wind
    // the same way.
    for (int i = 0; i <= sides; ++i) {
        // A full turn starting at the bottom of the tube. Past pi/2 the cosine is negative, so the
        // normals point to the axis and the rings come down the inside of the hole; the last ring
        // repeats the first to close the tube.
        const float lat =
            -kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::cos(lat) * std::sin(lon), std::sin(lat),
                              std::cos(lat) * std::cos(lon));
            const glm::vec3 center(std::sin(lon) * kRing, 0.0f, std::cos(lon) * kRing);
            mesh.vertices.push_back({center + n * kTube, n});
        }
    }
    JoinRings(mesh, base, sides + 1, segments);
    return mesh;
}

// The sizes behind the kinds are repeated in the renderer's HalfExtents, so a changed shape has to
// be changed there too.
MeshData Make(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return Box();
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::Capsule:
            return Capsule();
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::Plane:
            return Plane();
        case MeshKind::Cone:
            return Cone();
        case MeshKind::Torus:
            return Torus();
    }
    // Reached for a value that names none of the kinds, which then gets a box.
    return Box();
}

}  // namespace Engine::MeshFactory

/*
 * Sets an image's alpha and tests a mesh's bounding box against a camera's view volume. The test
 * takes a fixed local box for the mesh kind, carries its corners into world space, wraps them in
 * an axis-aligned box and compares that with six planes read off the camera's combined matrix.
 * Nothing is cached, so each call works from the current transform and camera.
 */
#include "extensions/RendererExtensionMethods.h"

#include <array>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/visuals/MeshRenderer.h"

namespace MCorvelUtils::ExtensionMethods {
namespace {
struct Box {
    glm::vec3 min;
    glm::vec3 max;
};

// The meshes' own extents: unit box, sphere of diameter 1, capsule and cylinder 2 tall and 1 wide,
// plane 10 by 10 lying flat.
Box LocalBox(Engine::MeshKind mesh) noexcept {
    switch (mesh) {
        case Engine::MeshKind::Box:
        case Engine::MeshKind::Sphere:
            return {glm::vec3(-0.5f), glm::vec3(0.5f)};
        case Engine::MeshKind::Capsule:
        case Engine::MeshKind::Cylinder:
        case Engine::MeshKind::Cone:
            return {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
        case Engine::MeshKind::Torus:
            return {{-0.5f, -0.15f, -0.5f}, {0.5f, 0.15f, 0.5f}};
        case Engine::MeshKind::Plane:
            return {{-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}};
    }
    // Reached only by a value outside the listed kinds, which is treated as a unit box.
    return {glm::vec3(-0.5f), glm::vec3(0.5f)};
}

// All eight corners are transformed because a rotation can make any of them the extreme one: a
// unit box turned 45 degrees about y becomes about 1.41 wide in x and z.
Box WorldBox(const Engine::MeshRenderer& renderer) noexcept {
    const Box local = LocalBox(renderer.mesh);
    const glm::mat4 toWorld = renderer.GetTransform().GetLocalToWorldMatrix();
    // Starts inside out, so the first corner replaces both bounds.
    Box world{glm::vec3(std::numeric_limits<float>::max()),
              glm::vec3(std::numeric_limits<float>::lowest())};
    // Each bit of the index picks min or max on one axis: corner 5 (binary 101) takes max x, min y
    // and max z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? local.max.x : local.min.x,
                          (corner & 2) ? local.max.y : local.min.y,
                          (corner & 4) ? local.max.z : local.min.z);
        const glm::vec3 w(toWorld * glm::vec4(p, 1.0f));
        world.min = glm::min(world.min, w);
        world.max = glm::max(world.max, w);
    }
    return world;
}
}  // namespace

void RendererExtensionMethods::SetAlpha(Engine::Image& renderer, float alpha) noexcept {
    renderer.color.a = alpha;
}

bool RendererExtensionMethods::IsVisibleFrom(const Engine::MeshRenderer& renderer,
                                             const Engine::Camera& camera) {
    const Box box = WorldBox(renderer);
    const glm::mat4 clip = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    // glm indexes the column first, so the rows are gathered by hand; row[3] yields clip-space w.
    const glm::vec4 row[4] = {glm::vec4(clip[0][0], clip[1][0], clip[2][0], clip[3][0]),
                              glm::vec4(clip[0][1], clip[1][1], clip[2][1], clip[3][1]),
                              glm::vec4(clip[0][2], clip[1][2], clip[2][2], clip[3][2]),
                              glm::vec4(clip[0][3], clip[1][3], clip[2][3], clip[3][3])};
    // The six planes of the view volume, each facing inwards: -w <= x, y, z <= w in clip space.
    const std::array<glm::vec4, 6> planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                             row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (const glm::vec4& plane : planes) {
        const glm::vec3 normal(plane);
        // The box corner furthest along the plane's inward normal.
        const glm::vec3 far(normal.x >= 0.0f ? box.max.x : box.min.x,
                            normal.y >= 0.0f ? box.max.y : box.min.y,
                            normal.z >= 0.0f ? box.max.z : box.min.z);
        // If even this corner lies behind the plane, the whole box does. Only the sign counts, so
        // the planes need no normalising, and a box that just touches a plane (sum 0) stays
        // visible.
        if (glm::dot(normal, far) + plane.w < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace MCorvelUtils::ExtensionMethods

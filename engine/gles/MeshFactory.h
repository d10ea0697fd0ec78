#pragma once
// The built-in meshes, made in code, in the sizes of the matching colliders: a box of side 1, a
// sphere of diameter 1, a capsule and a cylinder 2 tall and 1 across along Y, a plane 10 by 10 in
// XZ facing +Y, a cone 2 tall and 1 across along Y with its tip up, a torus 1 across and 0.3 thick
// lying in XZ. All are centred on the origin.

#include "engine/gles/MeshData.h"
#include "engine/visuals/MeshRenderer.h"

namespace Engine::MeshFactory {

[[nodiscard]] MeshData Box();
[[nodiscard]] MeshData Sphere(int slices = 20, int stacks = 14);
[[nodiscard]] MeshData Capsule(int slices = 20, int capStacks = 7);
[[nodiscard]] MeshData Cylinder(int slices = 20);
[[nodiscard]] MeshData Plane();
[[nodiscard]] MeshData Cone(int slices = 20);
[[nodiscard]] MeshData Torus(int segments = 24, int sides = 12);
[[nodiscard]] MeshData Make(MeshKind kind);

}  // namespace Engine::MeshFactory

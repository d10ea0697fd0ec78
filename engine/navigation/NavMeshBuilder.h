#pragma once

#include <vector>

#include "engine/navigation/BoxCorners.h"
#include "engine/navigation/DetourDeleter.h"
#include "engine/navigation/NavigationSettings.h"

namespace Engine {

// Collects walkable boxes and obstacle boxes and turns them into a Detour navigation mesh with
// Recast: voxelise the boxes, cut the obstacles out, shrink by the agent radius, make polygons.
class NavMeshBuilder {
public:
    explicit NavMeshBuilder(const NavigationSettings& settings) noexcept : _settings(settings) {}

    void AddWalkableBox(const BoxCorners& corners);
    void AddObstacleBox(const BoxCorners& corners);

    // The mesh, or nullptr after logging why it could not be built.
    [[nodiscard]] NavMeshPtr Build() const;

private:
    struct Obstacle {
        std::vector<float> footprint;  // convex outline on the ground plane, x y z per point
        float bottom = 0.0f;
        float top = 0.0f;
    };

    NavigationSettings _settings;
    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<Obstacle> _obstacles;
};

}  // namespace Engine

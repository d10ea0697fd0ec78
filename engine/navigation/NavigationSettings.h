#pragma once

namespace Engine {

// How the navigation mesh is built: the agent it is made for and the size of its voxels.
struct NavigationSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float maxClimb = 0.4f;
    float maxSlopeDegrees = 45.0f;
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
};

}  // namespace Engine

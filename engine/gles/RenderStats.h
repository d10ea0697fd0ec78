#pragma once

namespace Engine {

// What the last frame cost to draw.
struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;  // objects and bot parts drawn through instancing
    int sprites = 0;
    int particles = 0;
    int uiElements = 0;
    int textLayouts = 0;  // texts laid out afresh; the others kept theirs from the last frame
};

}  // namespace Engine

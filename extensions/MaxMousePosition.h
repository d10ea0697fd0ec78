#pragma once

namespace MCorvelUtils {

// How far the pointer sits from a shape's left and right screen edges, in screen widths.
struct MaxMousePosition {
    float MaxLeft = 0.0f;
    float MaxRight = 0.0f;
};

}  // namespace MCorvelUtils

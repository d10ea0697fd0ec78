#pragma once

namespace Engine {

// How a repeating tween runs its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

}  // namespace Engine

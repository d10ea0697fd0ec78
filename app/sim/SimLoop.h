#pragma once
// The simulator's frames: steps the run at the options' frame duration until a stop that the
// options name, printing the memory lines they ask for.

#include <cstdint>

namespace Engine {
class Runtime;
}

namespace Wallsmash {

class SimPrinter;
struct SimOptions;

// Gives the number of frames played.
[[nodiscard]] std::uint64_t PlayFrames(Engine::Runtime& runtime, const SimOptions& options,
                                       SimPrinter& printer);

}  // namespace Wallsmash

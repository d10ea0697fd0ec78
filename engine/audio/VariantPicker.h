#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// Picks one of a few variants of a sound at random, never the one it picked last, so that a run
// of equal events does not sound like a machine. Its own generator: picking a sound never moves
// the game's random numbers.
class VariantPicker {
public:
    explicit VariantPicker(std::uint32_t seed = 1) : _random(seed) {}

    // 0 to count - 1; with one variant, always 0.
    [[nodiscard]] int Next(int count);

private:
    std::minstd_rand _random;
    int _last = -1;
};

}  // namespace Engine

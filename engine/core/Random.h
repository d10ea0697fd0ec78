#pragma once
// Seedable random numbers shared by the whole game.

#include <cstdint>

namespace Engine::Random {

void InitState(std::uint32_t seed) noexcept;
// A float in [0, 1], both ends included.
[[nodiscard]] float Value() noexcept;
// An integer in [min, max): the upper bound is excluded; min when the range is empty.
[[nodiscard]] int Range(int min, int max) noexcept;
// A float in [min, max], both ends included.
[[nodiscard]] float Range(float min, float max) noexcept;

}  // namespace Engine::Random

#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {
// std::mt19937's output is fixed by the standard, so a seed gives the same numbers everywhere;
// the mapping to ranges below is ours for the same reason.
std::mt19937& GetGenerator() noexcept {
    static std::mt19937 generator(5489u);
    return generator;
}
}  // namespace

void InitState(std::uint32_t seed) noexcept {
    GetGenerator().seed(seed);
}

float Value() noexcept {
    constexpr std::uint32_t kMax = (1u << 24) - 1u;
    return static_cast<float>(GetGenerator()() >> 8) / static_cast<float>(kMax);
}

int Range(int min, int max) noexcept {
    if (max <= min) {
        return min;
    }
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t draw = (static_cast<std::uint64_t>(GetGenerator()()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw));
}

float Range(float min, float max) noexcept {
    return min + (max - min) * Value();
}

}  // namespace Engine::Random

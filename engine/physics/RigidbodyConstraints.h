#pragma once

#include <cstdint>

namespace Engine {

// World axes along which a body may not move and about which it may not turn; flags combine.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a,
                                                       RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) |
                                             static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr RigidbodyConstraints operator&(RigidbodyConstraints a,
                                                       RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) &
                                             static_cast<std::uint8_t>(b));
}
// True when every flag of `flags` is set in `value`.
[[nodiscard]] constexpr bool HasAll(RigidbodyConstraints value,
                                    RigidbodyConstraints flags) noexcept {
    return (value & flags) == flags;
}

}  // namespace Engine

#pragma once
// A little-endian binary reader over bytes it does not own; the value readers share one.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace Template::Scripts::Savable {

class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    [[nodiscard]] std::size_t GetRemaining() const { return _bytes.size() - _position; }
    [[nodiscard]] std::size_t GetPosition() const { return _position; }

    // The next number of T's size, little-endian. Precondition: GetRemaining() >= sizeof(T).
    template <typename T>
    requires std::is_arithmetic_v<T> T ReadNumber() {
        using Bits = std::conditional_t<
            sizeof(T) == 1, std::uint8_t,
            std::conditional_t<sizeof(T) == 2, std::uint16_t,
                               std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        static_assert(sizeof(Bits) == sizeof(T));
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bits |= static_cast<Bits>(static_cast<Bits>(_bytes[_position + i]) << (8 * i));
        }
        _position += sizeof(T);
        return std::bit_cast<T>(bits);
    }

    // The next count bytes. Precondition: GetRemaining() >= count.
    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        auto bytes = _bytes.subspan(_position, count);
        _position += count;
        return bytes;
    }

    void SkipToEnd() { _position = _bytes.size(); }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

}  // namespace Template::Scripts::Savable

#include "engine/core/Utf8.h"

namespace Engine::Utf8 {
namespace {

[[nodiscard]] bool IsContinuation(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// The bytes a character takes by its first byte: 1 for ASCII and for bytes that start none.
[[nodiscard]] std::size_t LengthByLead(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xF0u && byte < 0xF8u) {
        return 4;
    }
    if (byte >= 0xE0u && byte < 0xF0u) {
        return 3;
    }
    if (byte >= 0xC0u && byte < 0xE0u) {
        return 2;
    }
    return 1;
}

// The length of the character that starts at `at`; a character cut short ends where it stops.
[[nodiscard]] std::size_t CharacterLength(std::string_view text, std::size_t at) noexcept {
    const std::size_t wanted = LengthByLead(text[at]);
    std::size_t end = at + 1;
    while (end < text.size() && end - at < wanted && IsContinuation(text[end])) {
        ++end;
    }
    return end - at;
}

}  // namespace

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes) noexcept {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + CharacterLength(text, end);
        if (next > maxBytes) {
            break;
        }
        end = next;
    }
    return text.substr(0, end);
}

std::string_view CutToCharacters(std::string_view text, std::size_t count) noexcept {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n) {
        end += CharacterLength(text, end);
    }
    return text.substr(0, end);
}

std::size_t CountCharacters(std::string_view text) noexcept {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at)) {
        ++count;
    }
    return count;
}

}  // namespace Engine::Utf8

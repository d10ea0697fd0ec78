#pragma once
// Counting and cutting UTF-8 text by characters, so that a shortened message never ends in half a
// character.

#include <cstddef>
#include <string_view>

namespace Engine::Utf8 {

// The longest start of `text` of at most `maxBytes` bytes that does not end inside a character.
[[nodiscard]] std::string_view CutToBytes(std::string_view text, std::size_t maxBytes) noexcept;
// The first `count` characters of `text`, or all of it when it has fewer.
[[nodiscard]] std::string_view CutToCharacters(std::string_view text, std::size_t count) noexcept;
// The characters in `text`; a stray byte that continues no character counts as one.
[[nodiscard]] std::size_t CountCharacters(std::string_view text) noexcept;

}  // namespace Engine::Utf8

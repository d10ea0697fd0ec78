#pragma once
// The values that the programs' options take, read the one way for every program.

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace Wallsmash::OptionValues {

// All of the text as a whole number of type T, in [low, high].
template <class T>
[[nodiscard]] std::optional<T> ToWhole(const std::string& text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// All of the text as a finite number in [low, high].
[[nodiscard]] std::optional<double> ToNumber(const std::string& text, double low, double high);

struct Size {
    int width = 0;
    int height = 0;
};
// "WIDTHxHEIGHT" (or with a capital X), each from 1 to kMaxSide.
inline constexpr int kMaxSide = 16384;
[[nodiscard]] std::optional<Size> ToSize(const std::string& text);

// A frame's duration for --dt: from kShortestFrame up to the longest frame the engine runs (it
// caps every frame there, so a longer one would run as that). Shorter frames would take for ever
// to reach any game time.
inline constexpr double kShortestFrame = 1e-4;
[[nodiscard]] double GetLongestFrame() noexcept;
inline constexpr const char* kFrameDurationWants = "a frame duration from 0.0001 to 1/3 s";
[[nodiscard]] std::optional<float> ToFrameDuration(const std::string& text);

// Whether the file would go into a folder that exists (checked before a run rather than after
// it; no folder is made for it).
[[nodiscard]] bool IsInExistingFolder(const std::string& file);

}  // namespace Wallsmash::OptionValues

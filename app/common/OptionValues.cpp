/*
 * Turns option texts into checked values, giving nothing for a text that is malformed or out of
 * range.
 */
#include "app/common/OptionValues.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Time.h"

namespace Wallsmash::OptionValues {

std::optional<double> ToNumber(const std::string& text, double low, double high) {
    // strtod skips leading spaces, and for an empty text it would give 0 with the end pointer in
    // the expected place, so both are refused first.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end test refuses trailing text such as 5px. The finite test also stops nan, which would
    // slip through both range comparisons.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<Size> ToSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return std::nullopt;
    }
    // Splits at the first x, so 1x2x3 leaves 2x3 as the height, which ToWhole refuses.
    const auto width = ToWhole(text.substr(0, x), 1, kMaxSide);
    const auto height = ToWhole(text.substr(x + 1), 1, kMaxSide);
    if (!width || !height) {
        return std::nullopt;
    }
    return Size{*width, *height};
}

double GetLongestFrame() noexcept {
    return Engine::FrameClock{}.maximumDeltaTime;
}

std::optional<float> ToFrameDuration(const std::string& text) {
    const auto seconds = ToNumber(text, kShortestFrame, GetLongestFrame());
    if (!seconds) {
        return std::nullopt;
    }
    return static_cast<float>(*seconds);
}

bool IsInExistingFolder(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code error;
    // A bare file name has no parent and means the current directory. The error argument makes a
    // failed lookup count as false instead of throwing.
    return folder.empty() || std::filesystem::is_directory(folder, error);
}

}  // namespace Wallsmash::OptionValues

/*
 * Breaks a number into decimal digits that can be rounded, scaled and printed without further
 * floating-point arithmetic. The value is 0.digits times ten to the power of scale, so 1500 is
 * "15" with scale 4 and 0.05 is "5" with scale -1. The factories and RoundToLength strip trailing
 * zeros and leave zero as no digits with scale 0. Both text getters cut off rather than round, so
 * RoundToLength comes before them.
 */
#include "framework/utils/DecimalDigits.h"

#include <array>
#include <charconv>
#include <string_view>

namespace Template::Scripts::Utils {

namespace {

// Reads the "d.ddde±x" text of std::to_chars in scientific form.
DecimalDigits FromScientific(std::string_view text) {
    // Expects the text of a finite, non-negative number, since every character before the 'e'
    // except the point is taken as a digit.
    DecimalDigits result;
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            result.digits.push_back(c);
        }
    }
    int exponent = 0;
    auto exponentText = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has one digit before the point, so 1.23e+02 becomes "123" with scale 3.
    result.scale = exponent + 1;
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    if (result.digits.empty()) {
        result.scale = 0;
    }
    return result;
}

// Keeps float and double apart: 0.1f gives "1" as a float, but widened to double it would give
// 0.10000000149011612.
template <class T>
DecimalDigits ShortestOf(T magnitude) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific)
                         .ptr;
    return FromScientific(std::string_view(buffer.data(), end - buffer.data()));
}

}  // namespace

DecimalDigits DecimalDigits::Of(std::uint64_t value) {
    DecimalDigits result;
    // Zero has to leave here, as the trimming loop below would empty the string and then read its
    // last character.
    if (value == 0) {
        return result;
    }
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    result.digits.assign(buffer.data(), end);
    // Taken before the zeros are trimmed: 1200 gives scale 4 and then "12".
    result.scale = static_cast<int>(result.digits.size());
    while (result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

DecimalDigits DecimalDigits::Exact(float magnitude) {
    // A float's exact decimal value has fewer than 120 significant digits.
    std::array<char, 192> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific, 120)
                         .ptr;
    return FromScientific(std::string_view(buffer.data(), end - buffer.data()));
}

DecimalDigits DecimalDigits::Shortest(double magnitude) {
    return ShortestOf(magnitude);
}

DecimalDigits DecimalDigits::Shortest(float magnitude) {
    return ShortestOf(magnitude);
}

// Keeps the first count digits, rounding halves up. For n decimals count is scale + n: 19.96 is
// "1996" with scale 2, so one decimal keeps 3 digits, the 6 rounds up, both nines drop and "2"
// with scale 2 remains, which is 20.
void DecimalDigits::RoundToLength(int count) {
    if (count >= static_cast<int>(digits.size())) {
        return;
    }
    // The cut lies above the first digit's place, as for 0.0004 (scale -3) at two decimals, so the
    // result is zero.
    if (count < 0) {
        *this = {};
        return;
    }
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') {
            digits.pop_back();
            --i;
        }
        // All kept digits were nines, or none were kept: 9.96 to two digits becomes "1" with scale
        // 2, which is 10.
        if (i < 0) {
            digits = "1";
            ++scale;
        } else {
            ++digits[i];
        }
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.empty()) {
        scale = 0;
    }
}

// Multiplies by a power of ten: 1500 shifted by -3 has scale 1 and reads 1.5. Zero keeps scale 0.
void DecimalDigits::Shift(int powerOfTen) noexcept {
    if (!digits.empty()) {
        scale += powerOfTen;
    }
}

std::string DecimalDigits::GetIntegerPart() const {
    if (scale <= 0) {
        return "0";
    }
    std::string text = digits.substr(0, scale);
    // Puts back trimmed zeros: "15" with scale 4 gives "1500".
    text.append(scale - text.size(), '0');
    return text;
}

std::string DecimalDigits::GetFractionPart(int count) const {
    std::string text;
    for (int position = scale; position < scale + count; ++position) {
        // Positions before the first digit or past the last read as zero: 0.05 to three places
        // gives "050".
        const bool inDigits = position >= 0 && position < static_cast<int>(digits.size());
        text.push_back(inDigits ? digits[position] : '0');
    }
    return text;
}

}  // namespace Template::Scripts::Utils

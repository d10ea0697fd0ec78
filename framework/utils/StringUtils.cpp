#include "framework/utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "framework/utils/DecimalDigits.h"
#include "framework/utils/NumberFormat.h"

namespace Template::Scripts::Utils {

namespace {

std::string IntegerText(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

// The en-US currency form without decimals: "$1,234,567", "-$1,234,567".
std::string Currency(bool negative, const std::string& whole) {
    std::string text = negative ? "-$" : "$";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            text += ',';
        }
        text += whole[i];
    }
    return text;
}

std::string CutAndMark(std::string text, std::size_t count, char letter) {
    text.resize(text.size() - count);
    text += letter;
    return text;
}

// K and M cut the currency text so that the group separator reads as a decimal comma: "$1,2K".
// The band follows the rounded whole number: a real just above 999 (or 999999) that rounds back
// to it would otherwise lose every digit after the cut.
std::string ThousandsOrMillions(bool negative, const DecimalDigits& whole) {
    const std::string digits = whole.GetIntegerPart();
    if (digits.size() > 6) {
        return CutAndMark(Currency(negative, digits), 6, 'M');
    }
    if (digits.size() > 3) {
        return CutAndMark(Currency(negative, digits), 2, 'K');
    }
    return std::string("$") + (negative && !whole.IsZero() ? "-" : "") + digits;
}

// The custom form "$0,,,.0B": each comma divides by 1000, one decimal rounded half away from zero.
std::string Scaled(bool negative, DecimalDigits digits, int thousands, char letter) {
    digits.Shift(-3 * thousands);
    digits.RoundToFraction(1);
    return (negative ? "-$" : "$") + digits.GetIntegerPart() + "." + digits.GetFractionPart(1) +
           letter;
}

// A real is written from its seven significant digits, as single precision allows, before any
// further rounding or cutting.
DecimalDigits SingleDigits(float num) {
    DecimalDigits digits = DecimalDigits::Exact(std::fabs(num));
    digits.RoundToLength(7);
    return digits;
}

struct Band {
    float threshold;
    int thousands;
    char letter;
};

constexpr std::array<Band, 10> kRealBands{{
    {1e35f, 12, 'W'},
    {1e32f, 11, 'E'},
    {1e29f, 10, 'Y'},
    {1e26f, 9, 'Z'},
    {1e23f, 8, 'L'},
    {1e20f, 7, 'A'},
    {1e17f, 6, 'P'},
    {1e14f, 5, 'Q'},
    {1e11f, 4, 'T'},
    {1e9f, 3, 'B'},
}};

// Durations are whole milliseconds, kept within the range of a 100 ns tick count.
std::int64_t Milliseconds(float seconds) {
    constexpr double kLimit = 922'337'203'685'477.0;
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
    if (std::isnan(milliseconds)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(milliseconds, -kLimit, kLimit));
}

// The components of the day part; whole days are dropped.
struct ClockParts {
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

ClockParts PartsOf(float num) {
    const std::int64_t ms = Milliseconds(num);
    return {ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60};
}

std::string TwoDigits(std::int64_t value) {
    const std::string digits = IntegerText(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

}  // namespace

std::string StringUtils::ToKMB(int num) {
    const bool negative = num < 0;
    const auto magnitude = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(num)));
    if (num > 999999999 || num < -999999999) {
        return Scaled(negative, DecimalDigits::Of(magnitude), 3, 'B');
    }
    if (num > 999 || num < -999) {
        return ThousandsOrMillions(negative, DecimalDigits::Of(magnitude));
    }
    return "$" + IntegerText(num);
}

std::string StringUtils::ToKMB(float num) {
    if (std::isnan(num)) {
        return "NaN";
    }
    const bool negative = num < 0;
    if (std::isinf(num)) {
        return negative ? "-Infinity" : "Infinity";
    }
    for (const Band& band : kRealBands) {
        if (num > band.threshold || num < -band.threshold) {
            return Scaled(negative, SingleDigits(num), band.thousands, band.letter);
        }
    }
    if (num > 999.0f || num < -999.0f) {
        DecimalDigits whole = SingleDigits(num);
        whole.RoundToFraction(0);
        return ThousandsOrMillions(negative, whole);
    }
    return "$" + IntegerText(static_cast<std::int64_t>(std::floor(num)));
}

std::string StringUtils::ToDateFromSecondsOneLine(float num) {
    const ClockParts parts = PartsOf(num);
    return TwoDigits(parts.hours) + ":" + TwoDigits(parts.minutes);
}

std::string StringUtils::ToDateHourMinutes_Format1(float num) {
    const ClockParts parts = PartsOf(num);
    return TwoDigits(parts.hours) + "H:" + TwoDigits(parts.minutes) + "m";
}

std::string StringUtils::ToDateMinutes_Format1(float num) {
    const double minutes = static_cast<double>(Milliseconds(num)) / 60'000.0;
    if (minutes > 0.0 && minutes < 1.0) {
        return "1 minute";
    }
    return NumberFormat::General(minutes) + " minutes";
}

std::string StringUtils::ToDateFromSecondsOneLineWithSeconds(float num) {
    const ClockParts parts = PartsOf(num);
    return TwoDigits(parts.hours) + ":" + TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

std::string StringUtils::ToDateFromSecondsTwoLines(float num) {
    const ClockParts parts = PartsOf(num);
    return TwoDigits(parts.hours) + " Hours \n " + TwoDigits(parts.minutes) + " Minutes";
}

}  // namespace Template::Scripts::Utils

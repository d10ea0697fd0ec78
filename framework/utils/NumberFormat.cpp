/*
 * Turns a float or double into text: non-finite values become words, the rest go as a sign and
 * shortest digits to WriteGeneral, which picks fixed or exponent notation. The overloads pass
 * different precisions, 15 for double and 7 for float, which set where large values change to
 * exponents.
 */
#include "framework/utils/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/utils/DecimalDigits.h"

namespace Template::Scripts::Utils {

namespace {

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

// Fixed notation while the point falls within `precision` places of the first digit, so short
// whole numbers such as 1000 never turn into "1E+03".
std::string WriteGeneral(bool negative, const DecimalDigits& d, int precision) {
    std::string text = negative ? "-" : "";
    if (d.IsZero()) {
        return text + "0";
    }
    const int count = static_cast<int>(d.digits.size());
    // With precision 15, 1e14 has scale 15 and stays fixed, while 1e15 has scale 16 and becomes
    // "1E+15". At the small end 0.0001 has scale -3 and stays fixed.
    if (d.scale > std::max(count, precision) || d.scale < -3) {
        text += d.digits.front();
        if (count > 1) {
            text += '.';
            text += d.digits.substr(1);
        }
        // The digits stand for 0.d1d2..., so putting the point after the first one lowers the
        // power by one.
        const int exponent = d.scale - 1;
        text += exponent < 0 ? "E-" : "E+";
        const std::string power = std::to_string(std::abs(exponent));
        text += power.size() < 2 ? "0" + power : power;
        return text;
    }
    text += d.GetIntegerPart();
    if (d.scale < count) {
        text += '.';
        text += d.GetFractionPart(count - d.scale);
    }
    return text;
}

}  // namespace

std::string NumberFormat::General(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // signbit also sees the sign of negative zero, which comes out as "-0".
    return WriteGeneral(std::signbit(value), DecimalDigits::Shortest(std::fabs(value)), 15);
}

std::string NumberFormat::General(float value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return WriteGeneral(std::signbit(value), DecimalDigits::Shortest(std::fabs(value)), 7);
}

}  // namespace Template::Scripts::Utils

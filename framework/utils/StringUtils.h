#pragma once

#include <string>

namespace Template::Scripts::Utils {

// Short texts for money amounts and durations, the same on every machine: amounts are written as
// in "en-US" ("$1,2K"), durations and their numbers in the invariant culture.
class StringUtils {
public:
    StringUtils() = delete;

    // "$20", "$1,2K", "$123,4M", "$2.1B"; negative amounts "$-20", "-$1,2K", "-$2.1B".
    [[nodiscard]] static std::string ToKMB(int num);
    // As the integer form, from seven significant digits, with further letters from T (10^12) up
    // to W (10^36); "NaN", "Infinity" and "-Infinity" for values that are no number.
    [[nodiscard]] static std::string ToKMB(float num);

    // Hours and minutes of the day part of `num` seconds: "01:02".
    [[nodiscard]] static std::string ToDateFromSecondsOneLine(float num);
    // "01H:02m".
    [[nodiscard]] static std::string ToDateHourMinutes_Format1(float num);
    // "1 minute" below one minute, else the total minutes unrounded: "1.5 minutes".
    [[nodiscard]] static std::string ToDateMinutes_Format1(float num);
    // "01:02:05".
    [[nodiscard]] static std::string ToDateFromSecondsOneLineWithSeconds(float num);
    // "01 Hours \n 02 Minutes".
    [[nodiscard]] static std::string ToDateFromSecondsTwoLines(float num);
};

}  // namespace Template::Scripts::Utils

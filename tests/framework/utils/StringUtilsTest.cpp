/*
 * Checks the text StringUtils makes from numbers: money amounts shortened by ToKMB, and lengths of
 * time given in seconds. Tables of input and expected text cover the broad cases, while rounding
 * edges, NaN and the infinities have tests of their own. The tests share no state, so their order
 * does not matter. Integers and reals are checked apart because one value can give two texts:
 * 1000000000 is "$1.0B" as an int and "$1,000,0M" as a float.
 */
#include "framework/utils/StringUtils.h"

#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using Template::Scripts::Utils::StringUtils;

namespace {

struct IntCase {
    int num;
    const char* text;
};

struct RealCase {
    float num;
    const char* text;
};

struct DurationCase {
    float seconds;
    const char* text;
};

}  // namespace

// Below a thousand the minus sign follows the dollar sign; from a thousand on it comes first. K
// and M cut after one digit, so 999999 stays "$999,9K", while B rounds, so 1050000000 becomes
// "$1.1B".
TEST(StringUtils, ToKMBWritesIntegersInTheirBands) {
    const IntCase cases[] = {
        {0, "$0"},
        {20, "$20"},
        {999, "$999"},
        {-999, "$-999"},
        {1000, "$1,0K"},
        {1234, "$1,2K"},
        {12345, "$12,3K"},
        {999999, "$999,9K"},
        {1000000, "$1,0M"},
        {123456789, "$123,4M"},
        {999999999, "$999,9M"},
        {1000000000, "$1.0B"},
        {1049999999, "$1.0B"},
        {1050000000, "$1.1B"},
        {1250000000, "$1.3B"},
        {INT_MAX, "$2.1B"},
        {-1234, "-$1,2K"},
        {-1000000, "-$1,0M"},
        {-1250000000, "-$1.3B"},
        {INT_MIN, "-$2.1B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::ToKMB(c.num), c.text) << c.num;
    }
}

// Small reals go down, not toward zero: 20.7 gives 20 but -0.5 gives -1. T begins above a tenth of
// its unit, so 1.0001e11 is already "$0.1T".
TEST(StringUtils, ToKMBWritesRealsInTheirBands) {
    const RealCase cases[] = {
        {20.7f, "$20"},
        {-0.5f, "$-1"},
        {999.0f, "$999"},
        {-999.0f, "$-999"},
        {999.6f, "$1,0K"},
        {1234.5f, "$1,2K"},
        {-1234.0f, "-$1,2K"},
        {999999.9f, "$1,0M"},
        {123456789.0f, "$123,4M"},
        // The B band starts above its own unit, so 10^9 itself is still written in millions.
        {1e9f, "$1,000,0M"},
        {1.25e9f, "$1.3B"},
        {-2.5e9f, "-$2.5B"},
        {1e11f, "$100.0B"},
        {1.0001e11f, "$0.1T"},
        {1.5e11f, "$0.2T"},
        {2.5e15f, "$2.5Q"},
        {7.0e18f, "$7.0P"},
        {3.0e21f, "$3.0A"},
        {4.0e24f, "$4.0L"},
        {5.0e27f, "$5.0Z"},
        {6.0e30f, "$6.0Y"},
        {1e35f, "$100.0E"},
        {std::numeric_limits<float>::max(), "$340.3W"},
        {std::numeric_limits<float>::lowest(), "-$340.3W"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::ToKMB(c.num), c.text) << c.num;
    }
}

TEST(StringUtils, ToKMBRoundsRealsToSevenDigitsBeforeCutting) {
    // 1049999936 is 1.050000E+09 in single precision, and that half rounds away from zero.
    EXPECT_EQ(StringUtils::ToKMB(std::nextafter(1.05e9f, 0.0f)), "$1.1B");
    // 123456792 is 123456800 in single precision.
    EXPECT_EQ(StringUtils::ToKMB(123456792.0f), "$123,4M");
}

// -999.3 must keep three digits here, although going down as -0.5 does would give -1000.
TEST(StringUtils, ToKMBKeepsRealsThatRoundBackIntoTheLowerBand) {
    EXPECT_EQ(StringUtils::ToKMB(999.4f), "$999");
    EXPECT_EQ(StringUtils::ToKMB(-999.3f), "$-999");
    EXPECT_EQ(StringUtils::ToKMB(999999.25f), "$999,9K");
}

TEST(StringUtils, ToKMBNamesRealsThatAreNoNumber) {
    EXPECT_EQ(StringUtils::ToKMB(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(StringUtils::ToKMB(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(StringUtils::ToKMB(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. 90000 seconds are 25 hours; the whole day is
// dropped and 01:00 remains.
TEST(StringUtils, DurationFormsWriteTheDayPartOfSeconds) {
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLine(3725.0f), "01:02");
    EXPECT_EQ(StringUtils::ToDateHourMinutes_Format1(3725.0f), "01H:02m");
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(3725.0f), "01:02:05");
    EXPECT_EQ(StringUtils::ToDateFromSecondsTwoLines(3725.0f), "01 Hours \n 02 Minutes");
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLine(90000.0f), "01:00");
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(0.0f), "00:00:00");
}

// 59.9996 rounds to 60.000 and carries into the minutes, while 59.9994 rounds to 59.999 and its
// fraction is then dropped.
TEST(StringUtils, DurationFormsRoundToTheNearestMillisecond) {
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(59.9996f), "00:01:00");
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(3599.9995f), "01:00:00");
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(59.9994f), "00:00:59");
}

// An input past the longest interval is held to that interval, whose day part is 02:48:05. NaN
// counts as zero.
TEST(StringUtils, DurationFormsStayWithinTheLongestInterval) {
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLineWithSeconds(1e30f), "02:48:05");
    EXPECT_EQ(StringUtils::ToDateFromSecondsOneLine(std::numeric_limits<float>::quiet_NaN()),
              "00:00");
}

// The singular appears for 30 seconds, not for 60. 0.0004 seconds gives 0 because it is lost in
// rounding to milliseconds before the division by 60.
TEST(StringUtils, ToDateMinutesWritesTotalMinutesUnrounded) {
    const DurationCase cases[] = {
        {30.0f, "1 minute"},      {0.0f, "0 minutes"},    {60.0f, "1 minutes"},
        {90.0f, "1.5 minutes"},   {120.0f, "2 minutes"},  {3725.0f, "62.083333333333336 minutes"},
        {-30.0f, "-0.5 minutes"}, {0.0004f, "0 minutes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::ToDateMinutes_Format1(c.seconds), c.text) << c.seconds;
    }
}

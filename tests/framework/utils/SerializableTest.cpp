/*
 * Checks the text form of a serializable vector and quaternion and their conversions to and from
 * the glm types. Numbers are written in a fixed style that must not depend on the machine's
 * language, so one test switches both the C++ and the C locale to a decimal comma before
 * formatting.
 */
#include <clocale>
#include <locale>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/utils/SerializableQuaternion.h"
#include "framework/utils/SerializableVector3.h"
#include "framework/utils/StringUtils.h"

using Template::Scripts::Utils::SerializableQuaternion;
using Template::Scripts::Utils::SerializableVector3;
using Template::Scripts::Utils::StringUtils;

TEST(SerializableVector3, WritesItsFieldsInBrackets) {
    EXPECT_EQ(SerializableVector3(1.0f, 2.5f, -3.0f).ToString(), "[1, 2.5, -3]");
    // Large and small values change to an exponent of at least two digits: 1234567 is written out,
    // 1e7 becomes 1E+07. Below, 0.0001 stays plain, 0.00001 becomes 1E-05, and negative zero keeps
    // its sign.
    EXPECT_EQ(SerializableVector3(0.1f, 1234567.0f, 1e7f).ToString(), "[0.1, 1234567, 1E+07]");
    EXPECT_EQ(SerializableVector3(0.0001f, 0.00001f, -0.0f).ToString(), "[0.0001, 1E-05, -0]");
}

TEST(SerializableVector3, ConvertsToAndFromTheEngineVector) {
    const glm::vec3 v = SerializableVector3(1.0f, 2.5f, -3.0f);
    EXPECT_EQ(v, glm::vec3(1.0f, 2.5f, -3.0f));
    EXPECT_EQ(SerializableVector3(glm::vec3(4.0f, 5.0f, 6.0f)), SerializableVector3(4, 5, 6));
}

TEST(SerializableQuaternion, KeepsItsFieldsWithoutNormalising) {
    // The length is 2, so normalising would turn x into 1.
    const SerializableQuaternion q(2.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat engine = q;
    EXPECT_EQ(engine.x, 2.0f);
    EXPECT_EQ(engine.w, 0.0f);
    // glm takes w first, while the serializable type takes x, y, z, w; the 1 therefore moves from
    // first to last place.
    const SerializableQuaternion back(glm::quat(1.0f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(back, SerializableQuaternion(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(back.ToString(), "[0.5, 0.25, 0, 1]");
}

// A machine set to a decimal-comma language still writes decimal points.
TEST(SerializableVector3, WritesDecimalPointsWhateverTheLocale) {
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of its facet.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaPoint));
    // Copied into a string, because later setlocale calls may overwrite the returned buffer.
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    // Uses the first of these that is installed. With none, the C locale stays as it was and just
    // the C++ facet supplies a comma.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    // The texts are made while the comma is in force and compared after both locales are restored,
    // so the checks themselves run under the usual settings.
    const std::string vector = SerializableVector3(1.0f, 2.5f, -3.0f).ToString();
    const std::string minutes = StringUtils::ToDateMinutes_Format1(90.0f);
    // 1.25 billion to one decimal is a tie and is expected to round up to 1.3.
    const std::string money = StringUtils::ToKMB(1.25e9f);
    std::setlocale(LC_ALL, cLocale.c_str());
    std::locale::global(previous);
    EXPECT_EQ(vector, "[1, 2.5, -3]");
    EXPECT_EQ(minutes, "1.5 minutes");
    EXPECT_EQ(money, "$1.3B");
}

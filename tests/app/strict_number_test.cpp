// The one reader of the numbers people give the tools and the page.
#include "app/strict_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace mv::app {
namespace {

// Every decimal a person writes is read to the value a correctly rounded reading gives; anything
// else is refused with the reason, whether the value may be negative or not.
TEST(StrictNumber, ReadsPlainDecimalsAndRefusesEverythingElseWithTheReason) {
    struct Case {
        const char* text;
        bool mayBeNegative;
        const char* fault;  // empty: read, to value
        double value;
    } cases[] = {
        {"0", false, "", 0},
        {"1", false, "", 1},
        {"0.5", false, "", 0.5},
        {"12.250", false, "", 12.25},
        {"007", false, "", 7},
        {"-0.5", true, "", -0.5},
        {"2.5e-3", false, "", 0.0025},
        {"1E2", false, "", 100},
        {"", false, "it is empty", 0},
        {" 1", false, "begins with a blank", 0},
        {"1 ", false, "ends with a blank", 0},
        {"\t1", false, "begins with a blank", 0},
        {"1 2", false, "' ' is not part of a decimal number", 0},
        {"+1", false, "'+' sign", 0},
        {"+1", true, "'+' sign", 0},
        {"-1", false, "cannot be negative", 0},
        {"-0", false, "cannot be negative", 0},
        {".5", false, "a digit is wanted before the point", 0},
        {"-.5", true, "a digit is wanted before the point", 0},
        {"5.", false, "a digit is wanted after the point", 0},
        {"0x1", false, "hexadecimal", 0},
        {"0X1p-2", false, "hexadecimal", 0},
        {"-0x1", true, "hexadecimal", 0},
        {"1e", false, "exponent has no digits", 0},
        {"1e+3", false, "'+' sign", 0},
        {"inf", false, "not a decimal number", 0},
        {"nan", true, "not a decimal number", 0},
        {"1,5", false, "',' is not part", 0},
        {"1e999", false, "too large or too small", 0},
        {"--1", true, "not a decimal number", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'" + (c.mayBeNegative ? " (may be negative)" : ""));
        double value = -12345;
        const std::string fault = readDecimal(c.text, c.mayBeNegative, &value);
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "");
            EXPECT_EQ(value, c.value);
            float single = -12345;
            EXPECT_EQ(readDecimal(c.text, c.mayBeNegative, &single), "");
            EXPECT_EQ(single, static_cast<float>(c.value));
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
            EXPECT_EQ(value, -12345) << "a refused text stores nothing";
        }
    }
}

// A float is read to the nearest float, not through a double (which could round twice), and
// one beyond the float's range is refused although a double holds it.
TEST(StrictNumber, AFloatIsReadToTheNearestFloat) {
    float value = 0;
    ASSERT_EQ(readDecimal("0.446", false, &value), "");
    EXPECT_EQ(value, 0.446f);
    // Halfway between two floats as a double rounds one way, read directly the other.
    ASSERT_EQ(readDecimal("1.00000005960464477550", false, &value), "");
    EXPECT_EQ(value, 1.00000011920928955078125f);
    EXPECT_NE(readDecimal("1e39", false, &value).find("too large or too small"), std::string::npos);
    double wide = 0;
    EXPECT_EQ(readDecimal("1e39", false, &wide), "");
}

TEST(StrictNumber, WholeNumbersAreDigitsWithinTheirRange) {
    struct Case {
        const char* text;
        long long minimum, maximum;
        const char* fault;
        long long value;
    } cases[] = {
        {"1", 1, 10, "", 1},
        {"10", 1, 10, "", 10},
        {"0010", 1, 10, "", 10},
        {"100000000", 1, 100000000, "", 100000000},
        {"0", 1, 10, "less than 1", 0},
        {"11", 1, 10, "more than 10", 0},
        {"9", 0, 5, "more than 5", 0},
        {"99999999999999999999999", 1, 100, "more than 100", 0},
        {"+1", 1, 10, "'+' sign", 0},
        {"-1", 0, 10, "no '-' sign", 0},
        {" 1", 1, 10, "begins with a blank", 0},
        {"1.0", 1, 10, "a whole number is wanted", 0},
        {"1e3", 1, 10000, "a whole number is wanted", 0},
        {"0x10", 1, 100, "hexadecimal", 0},
        {"12a", 1, 100, "'a' is not part", 0},
        {"", 1, 100, "it is empty", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        long long value = -1;
        const std::string fault = readWholeNumber(c.text, c.minimum, c.maximum, &value);
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "");
            EXPECT_EQ(value, c.value);
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
            EXPECT_EQ(value, -1);
        }
    }
}

// The toolkit sets the user's locale; a decimal point stays '.' in every one of them.
TEST(StrictNumber, TheDecimalPointIsAPointInEveryLocale) {
    const char* german = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            german = name;
            break;
        }
    }
    if (!german) GTEST_SKIP() << "no locale with a decimal comma is installed";
    double value = 0;
    const std::string fault = readDecimal("0.25", false, &value);
    const std::string comma = readDecimal("0,25", false, &value);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(fault, "") << german;
    EXPECT_NE(comma, "") << german;
}

}  // namespace
}  // namespace mv::app

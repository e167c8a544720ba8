/*
 * Tests the numeric text helpers: writing a double as plain decimal text, reading the decimal
 * number at the start of a string, taking a one-based substring, truncating into std::int64_t and
 * rounding to significant figures. Each table-driven test feeds its rows through one function and
 * compares exactly. It streams the input into the failure message, so a failing row names itself.
 */
#include "core/values/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(NumberToText, WritesPlainDecimalsWithFifteenSignificantDigits)
{
    // Fifteen significant figures absorb the last-place error of an arithmetic result, so 33 * 0.1
    // writes 3.3. They also cut 123456789.123456789 to nine integer and six decimal digits.
    // Negative zero writes without its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1000, "1000"},
        {5, "5"},
        {0.001, "0.001"},
        {1e-7, "0.0000001"},  // never an exponent
        {999000000, "999000000"},
        {1.5e20, "150000000000000000000"},
        {33 * 0.1, "3.3"},    // the double just above 3.3
        {0.47 / 0.1, "4.7"},  // one unit in the last place below 4.7
        {10.7 / 10, "1.07"},
        {999999999 / 1e8, "9.99999999"},  // must not read 10
        {0.1, "0.1"},
        {123456789.123456789, "123456789.123457"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {std::nan(""), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_to_text(c.value), c.text) << "value " << c.value;
}

TEST(TextToNumber, ReadsTheDecimalNumberAtTheStart)
{
    // Reading stops at the first character that cannot continue sign, digits, point, digits, so
    // 1e3 gives 1 and 1,5 gives 1. Text with no digit there, such as . or - or ±5, reads as 0, and
    // leading blanks are skipped.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},     {"4.7", 4.7},    {"0.0000001", 1e-7}, {"  4.7", 4.7}, {"+5", 5}, {"-5", -5},
        {".5", 0.5}, {"5.", 5},       {"007", 7},          {".", 0},       {"-", 0},  {"abc", 0},
        {"5%", 5},   {"±5", 0},       {"1e3", 1},  // no exponent: a plain decimal number only
        {"1,5", 1},  {"4.7abc", 4.7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_to_number(c.text), c.value) << "text \"" << c.text << "\"";
}

TEST(TextToNumber, HandlesNumbersBeyondADouble)
{
    // Four hundred nines overflow to infinity with the sign kept, and a 1 after four hundred zeros
    // underflows to 0 instead of being refused.
    EXPECT_EQ(text_to_number(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(text_to_number("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(text_to_number("0." + std::string(400, '0') + "1"), 0.0);
    // Many digits that still fit are rounded correctly, not cut.
    EXPECT_EQ(text_to_number("0.1000000000000000055511151231257827"), 0.1);
}

TEST(Substring, CountsFromOneAndGivesNothingPastTheEnd)
{
    // A start of 0 or past the end, or a count of 0, gives empty text. A count that runs past the
    // end stops there: abc from 2 for 5 gives bc.
    const struct {
        const char* text;
        std::int64_t start, count;
        const char* part;
    } cases[] = {
        {"4.7", 3, 1, "7"},  {"4.7", 1, 1, "4"}, {"4", 3, 1, ""},   {"4.75", 4, 1, "5"},
        {"abc", 2, 5, "bc"}, {"abc", 0, 1, ""},  {"abc", 2, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(substring(c.text, c.start, c.count), c.part) << c.text << " " << c.start;
}

TEST(ToInteger, TruncatesTowardZero)
{
    EXPECT_EQ(to_integer(2.7), 2);
    EXPECT_EQ(to_integer(-2.7), -2);
    EXPECT_EQ(to_integer(9.9999999), 9);
    // NaN maps to 0, and magnitudes beyond std::int64_t saturate at its limits.
    EXPECT_EQ(to_integer(std::nan("")), 0);
    EXPECT_EQ(to_integer(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(to_integer(-1e300), std::numeric_limits<std::int64_t>::min());
}

TEST(RoundedToFigures, KeepsTheLeadingFiguresOfAnyMagnitude)
{
    // Figures count from the first nonzero digit, so 0.000001234567 to 2 figures gives 0.0000012.
    // 9.9996 to 4 figures carries into a new leading digit and gives 10.
    const struct {
        double value;
        int figures;
        double rounded;
    } cases[] = {
        {3.2971, 3, 3.3},  {-0.0878049, 3, -0.0878},  {666.6666667, 6, 666.667}, {0.000001234567, 2, 0.0000012},
        {9.9996, 4, 10.0}, {123456789, 1, 100000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rounded_to_figures(c.value, c.figures), c.rounded) << c.value << " " << c.figures;
}

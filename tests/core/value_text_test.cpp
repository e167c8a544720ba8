/*
 * Checks value_text, which writes a value with the prefix that puts its number from 1 to below
 * 1000: a DecimalValue down to mΩ, a double rounded to six figures from ohms, and volts or amperes
 * from their unit tables. GΩ is the top unit, so a larger value keeps more than three digits.
 */
#include "core/values/value_text.h"

#include <gtest/gtest.h>

#include <utility>

// Down to milliohms, as the chip page writes values.
TEST(ValueText, PutsTheNumberBetweenOneAndAThousand)
{
    // {5, -4} is 0.0005 Ω, written 0.5 mΩ; {9999, -1} stays 999.9 Ω; {1, 12} is past GΩ, so it
    // reads 1000 GΩ.
    const std::pair<DecimalValue, const char*> rows[] = {
        {{0, 0}, "0 Ω"},       {{5, -4}, "0.5 mΩ"},     {{5, -3}, "5 mΩ"},    {{47, -2}, "470 mΩ"},
        {{1, 0}, "1 Ω"},       {{9999, -1}, "999.9 Ω"}, {{1, 3}, "1 KΩ"},     {{499, 2}, "49.9 KΩ"},
        {{178, 4}, "1.78 MΩ"}, {{1, 9}, "1 GΩ"},        {{999, 9}, "999 GΩ"}, {{1, 12}, "1000 GΩ"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(value_text(value), text);
}

// From ohms, to six significant figures, as the combination page writes values.
TEST(ValueText, RoundedDoublesFromOhms)
{
    const struct {
        double ohms;
        const char* text;
    } rows[] = {
        {1, "1 Ω"},
        {0.5, "0.5 Ω"},
        {999.9999, "1 KΩ"},
        {4700, "4.7 KΩ"},
        {2000.0 / 3, "666.667 Ω"},
        {4272.727272, "4.27273 KΩ"},
        {9880000, "9.88 MΩ"},
        {30000000, "30 MΩ"},
    };
    // decimal_rounded to six figures comes first: 999.9999 rounds to 1000 and so prints as 1 KΩ,
    // and 2000/3 as 666.667.
    for (const auto& row : rows)
        EXPECT_EQ(value_text(decimal_rounded(row.ohms, 6), SmallestUnit::Ohm), row.text) << row.ohms;
}

// Voltages and currents of the page 分压, from the same writer.
TEST(ValueText, VoltsAndAmperes)
{
    const struct {
        double value;
        std::span<const ValueUnit> units;
        const char* text;
    } rows[] = {
        {3.3, volt_units, "3.3 V"},        {0.0004, volt_units, "400 µV"},
        {0.9999999, volt_units, "1 V"},    {0.000116279, ampere_units, "116.279 µA"},
        {0.0125, ampere_units, "12.5 mA"}, {2e-9, ampere_units, "2 nA"},
    };
    // Rounding first carries 0.9999999 to 1 V, and 0.000116279 A reads as 116.279 µA.
    for (const auto& row : rows)
        EXPECT_EQ(value_text(decimal_rounded(row.value, 6), row.units), row.text) << row.value;
}

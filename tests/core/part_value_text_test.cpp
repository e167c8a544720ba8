// Values of a 元件盒 as text: the box 添加阻值's line with quantities, the
// code and ohms written back, and the values of a series between limits.
#include "core/parts/part_value_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Values = std::vector<PartValue>;
constexpr std::optional<std::int64_t> unknown = std::nullopt;

}  // namespace

TEST(PartValuesLine, ReadsValuesWithQuantitiesBetweenBlanksAndCommas)
{
    // A bare number is read in the page's unit of 10^unit_exponent ohms, so 4.7 at exponent 3 is
    // 4700 Ω, or 470000 centiohms. A code's letter sets its own scale, and 1e3 at exponent 3 gives
    // 1 MΩ. Only × or * marks a quantity, so in the pasted column the tab-separated 20 is read as
    // another value, 20 Ω, or 2000.
    const struct {
        const char* name;
        const char* typed;
        int unit_exponent;  // the page's unit: 0 Ω, 3 KΩ, 6 MΩ
        Values values;
    } rows[] = {
        {"the line of the example", "4K7×20, 10K*50", 0, {{470000, 20}, {1000000, 50}}},
        {"no quantity: unknown", "4K7 0.47", 0, {{470000, unknown}, {47, unknown}}},
        {"decimals in the unit chosen", "4.7，1", 3, {{470000, unknown}, {100000, unknown}}},
        {"quantity standing apart", "4K7 ×20 1M *0", 6, {{470000, 20}, {100000000, 0}}},
        {"full-width forms of an input method", "４Ｋ７＊３\u30002.2", 0, {{470000, 3}, {220, unknown}}},
        {"the smallest and the largest", "0.01 1000M", 0, {{1, unknown}, {100000000000, unknown}}},
        {"trailing zeros finer than a centiohm", "4.7000", 0, {{470, unknown}}},
        {"prefixes, unit signs and exponents, as every tool's box reads them",
         "10k×2 4.7KΩ 1e3、2.2Ω",
         3,
         {{1000000, 2}, {470000, unknown}, {100000000, unknown}, {220, unknown}}},
        {"a column pasted from a spreadsheet",
         "4K7\t20\n10K\n",
         0,
         {{470000, unknown}, {2000, unknown}, {1000000, unknown}}},
        {"nothing", " ,， ", 0, {}},
        {"commas between codes and numbers",
         "4K7,10K,100, 220",
         0,
         {{470000, unknown}, {1000000, unknown}, {10000, unknown}, {22000, unknown}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ValuesReading reading = read_part_values(row.typed, row.unit_exponent);
        EXPECT_EQ(reading.refusal, "");
        EXPECT_EQ(reading.values, row.values);
    }
}

TEST(PartValuesLine, NamesTheFirstBadTextAndAddsNothing)
{
    const struct {
        const char* typed;
        const char* refusal;
    } rows[] = {
        {"4K7 abc 10K", "「abc」不是阻值"},
        {"4K7, 4.7K2", "「4.7K2」不是阻值"},
        {"4.701", "「4.701」不是 0.01 Ω 的整数倍"},
        {"0.005", "「0.005」不是 0.01 Ω 的整数倍"},
        {"0", "「0」不在 0.01 Ω 到 1 GΩ 之间"},
        {"-5", "「-5」不在 0.01 Ω 到 1 GΩ 之间"},
        {"1001M", "「1001M」不在 0.01 Ω 到 1 GΩ 之间"},
        {"99999999999999999999", "「99999999999999999999」不在 0.01 Ω 到 1 GΩ 之间"},
        {"4K7×", "「4K7×」的数量须是 0 到 999999999 的整数"},
        {"4K7*2.5", "「4K7*2.5」的数量须是 0 到 999999999 的整数"},
        {"4K7×1000000000", "「4K7×1000000000」的数量须是 0 到 999999999 的整数"},
        {"×20", "「×20」前面没有阻值"},
        {"4,7K", "「4,7K」中的逗号是小数点还是分隔？小数点请写“.”（4.7K），分隔请在逗号后加空格"},
        {"10K 2,2MΩ", "「2,2M」中的逗号是小数点还是分隔？小数点请写“.”（2.2M），分隔请在逗号后加空格"},
        {"0,47R", "「0,47R」中的逗号是小数点还是分隔？小数点请写“.”（0.47R），分隔请在逗号后加空格"},
    };
    // Every refusal leaves values empty: one bad item drops the whole line, and the message quotes
    // the first one. 0 and -5 count as out of range rather than as no value. A comma inside 4,7K
    // is refused as ambiguous, while commas between whole codes, as in 4K7,10K,100, 220, separate.
    // The quote for 2,2MΩ keeps 2,2M only.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const ValuesReading reading = read_part_values(row.typed, 0);
        EXPECT_EQ(reading.refusal, row.refusal);
        EXPECT_TRUE(reading.values.empty());
    }
}

TEST(PartValueCode, WritesTheCodeOhmsAndTheUnit)
{
    const struct {
        Centiohms value;
        const char* code;
        const char* ohms;
        const char* text;
    } rows[] = {
        {1, "R01", "0.01", "0.01\u00A0Ω"},
        {47, "R47", "0.47", "0.47\u00A0Ω"},
        {150, "1R5", "1.5", "1.5\u00A0Ω"},
        {47000, "470R", "470", "470\u00A0Ω"},
        {470000, "4K7", "4700", "4.7\u00A0KΩ"},
        {105000, "1K05", "1050", "1.05\u00A0KΩ"},
        {1000000, "10K", "10000", "10\u00A0KΩ"},
        {100000000, "1M", "1000000", "1\u00A0MΩ"},
        {100000001, "1M00000001", "1000000.01", "1.00000001\u00A0MΩ"},
        {100000000000, "1000M", "1000000000", "1\u00A0GΩ"},
    };
    // The code puts R, K or M where the decimal point falls, so 1050 Ω is 1K05, and 1 GΩ is
    // written 1000M. The text form uses the largest unit and a no-break space before it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(part_code(row.value), row.code);
        EXPECT_EQ(ohms_text(row.value), row.ohms);
        EXPECT_EQ(part_value_text(row.value), row.text);
    }
}

// Every code written reads back as the same value, whatever the unit.
TEST(PartValueCode, ReadsBackAsTheSameValue)
{
    // value grows as value * 3 + 7 (1, 10, 37, 118, …) up to largest_part_value. Each step also
    // probes the value rounded down to whole ohms and to whole kilohms, and is_part_value skips
    // the probes that fall to 0. Reading back at exponent 6 shows that a code carries its own
    // unit.
    for (Centiohms value = 1; value <= largest_part_value; value = value * 3 + 7) {
        for (const Centiohms probe : {value, value - value % 100, value - value % 100000}) {
            if (!is_part_value(probe))
                continue;
            SCOPED_TRACE(probe);
            EXPECT_EQ(read_part_value(part_code(probe), 6).value, probe);
            EXPECT_EQ(centiohms_from_ohms(ohms_text(probe)), probe);
        }
    }
}

TEST(SeriesValuesBetween, TakesEveryValueOfTheSeriesBetweenTheLimits)
{
    // Both limits are inclusive, so 1 Ω to 1 KΩ in E3 gives ten values. A lower limit of 0 starts
    // at 1 centiohm, an upper limit beyond largest_part_value stops at 1 GΩ, and a lower limit
    // above the upper gives nothing.
    EXPECT_EQ(series_values_between(series_named("E3"), 100, 100000),
              (std::vector<Centiohms>{100, 220, 470, 1000, 2200, 4700, 10000, 22000, 47000, 100000}));
    EXPECT_EQ(series_values_between(series_named("E12"), 330000, 560000),
              (std::vector<Centiohms>{330000, 390000, 470000, 560000}));
    // Down to 0.01 Ω and up to 1 GΩ, nothing finer nor larger.
    EXPECT_EQ(series_values_between(series_named("E6"), 0, 3), (std::vector<Centiohms>{1}));
    EXPECT_EQ(series_values_between(series_named("E192"), 0, 3), (std::vector<Centiohms>{1, 2}));
    EXPECT_EQ(series_values_between(series_named("E6"), 60'000'000'000, largest_part_value * 10),
              (std::vector<Centiohms>{68'000'000'000, 100'000'000'000}));
    // E24 over the whole range counts 244 values. Only 1, 2 and 3 are whole centiohms in the first
    // decade, ten decades of 24 follow, and 1 GΩ itself makes the last one.
    EXPECT_EQ(series_values_between(series_named("E24"), 1, largest_part_value).size(), 24u * 10 + 3 + 1);
    EXPECT_TRUE(series_values_between(series_named("E24"), 500, 400).empty());
}

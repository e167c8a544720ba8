/*
 * Reads the values to leave out of the combination search and checks that combination_reply keeps
 * to them. read_left_out splits the typed text at blanks, tabs and commas, full-width ones
 * included. It takes each value either in the unit of 组合框2 or in the resistor code, and stores it
 * in centiohms. Values finer than a centiohm or of 100 MΩ and more are dropped quietly. The first
 * unreadable piece is named and clears the whole list.
 */
#include "core/solvers/combination_left_out.h"
#include "core/solvers/combination_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LeftOutReading, TakesWhatTheResistanceBoxTakesBetweenBlanksAndCommas)
{
    const struct {
        const char* name;
        const char* typed;
        int unit_exponent;  // 组合框2: 0 Ω, 3 KΩ, 6 MΩ
        // For example, "4.7" with 组合框2 at KΩ is 4700 Ω, or 470000 centiohms.
        std::vector<Centiohms> values;
    } rows[] = {
        {"nothing", "", 3, {}},
        {"only separators", " ,，\u3000 ", 3, {}},
        {"decimals in KΩ", "4.7 10", 3, {470000, 1000000}},
        {"decimals in Ω", "4.7", 0, {470}},
        {"decimals in MΩ", "0.0047,1", 6, {470000, 100000000}},
        {"the code, whatever the unit", "4K7，R47,1M", 6, {470000, 47, 100000000}},
        {"full-width digits and the Chinese comma", "４ｋ７，２.２", 0, {470000, 220}},
        {"trailing zeros", "4.700", 0, {470}},
        {"tabs, as a pasted table row brings", "4.7\t10\t\t22", 3, {470000, 1000000, 2200000}},
        {"finer than a centiohm: no part", "0.001 22", 0, {2200}},
        {"100 MΩ and more: no part", "100 22", 6, {2200000000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const LeftOutReading reading = read_left_out(row.typed, row.unit_exponent);
        EXPECT_EQ(reading.message, "");
        EXPECT_EQ(reading.values, row.values);
    }
}

TEST(LeftOutReading, NamesTheFirstTextThatIsNoValue)
{
    const struct {
        const char* typed;
        const char* named;
    } rows[] = {
        {"4.7 abc 22", "abc"},
        {"4K7，4.7K2", "4.7K2"},
        {"0", "0"},
        {"22 -5", "-5"},
        {"47Ωx", "47Ωx"},
        {"1m", "1m"},
        {"K", "K"},
        {"1..2", "1..2"},
        {".", "."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const LeftOutReading reading = read_left_out(row.typed, 0);
        EXPECT_EQ(reading.message, std::string(unreadable_left_out_message) + row.named);
        // An unreadable piece leaves no values at all, not just the ones read before it.
        EXPECT_TRUE(reading.values.empty());
    }
}

TEST(CombinationReply, UsesNoValueLeftOut)
{
    std::optional<Unit> unit;  // the unit selector's choice
    unit = units[1];           // KΩ
    const StandardSeries& e12 = series_named("E12");
    // 4.3 KΩ is 3.3 KΩ + 1 KΩ; without 3.3 KΩ and 1 KΩ the pairs change.
    // ★ on the pair in series: -0.233 % is within a tenth of E12's ±10 %.
    const CombinationReply reply = combination_reply("4.3", unit, e12, "3.3，1");
    ASSERT_TRUE(reply.answered);
    // Each number and its unit are joined by a no-break space.
    EXPECT_EQ(reply.text, "一个：3.9\u00A0KΩ，-9.3%\n"
                          "★两个串联：3.9\u00A0KΩ + 390\u00A0Ω = 4.29\u00A0KΩ，-0.233%\n"
                          "两个并联：47\u00A0KΩ ∥ 4.7\u00A0KΩ = 4.27273\u00A0KΩ，-0.634%\n"
                          "三个：2.7\u00A0KΩ + 1.5\u00A0KΩ + 100\u00A0Ω = 4.3\u00A0KΩ，精确\n"
                          "四个：1.5\u00A0KΩ + 1.5\u00A0KΩ + 1.2\u00A0KΩ + 100\u00A0Ω = 4.3\u00A0KΩ，精确");
    EXPECT_EQ(reply.text.find("3.3\u00A0KΩ"), std::string::npos);

    // An unreadable list of left-out values refuses the whole reply instead of being ignored.
    const CombinationReply refused = combination_reply("4.3", unit, e12, "3.3 abc");
    EXPECT_FALSE(refused.answered);
    EXPECT_EQ(refused.text, std::string(unreadable_left_out_message) + "abc");

    std::string every_part;
    for (const Centiohms part : series_parts(series_named("E3")))
        every_part += std::to_string(part) + "R,";  // centiohms read as ohms: none is a part
    EXPECT_TRUE(combination_reply("4.3", unit, series_named("E3"), every_part).answered);
    unit = units[0];  // Ω
    std::string in_ohms;
    for (const Centiohms part : series_parts(series_named("E3")))
        in_ohms += std::to_string(double(part) / 100) + " ";
    const CombinationReply none_left = combination_reply("4.3", unit, series_named("E3"), in_ohms);
    EXPECT_FALSE(none_left.answered);
    EXPECT_EQ(none_left.text, everything_left_out_message);
}

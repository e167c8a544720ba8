/*
 * Tests the text side of the combination solver. target_from_ohms_text turns typed ohms into an
 * exact centiohm fraction or a refusal message. combination_reply reads a typed target against the
 * unit selector's choice and either a standard series or a stock box, and returns whether it
 * answered, the reply text, a note and the opening question line. Every check compares whole
 * strings, so wording, spacing and the no-break spaces inside values all count.
 * too_large_box_refusal is checked exactly at its size limit.
 */
#include "core/solvers/combination_text.h"
#include "tests/core/combination_decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes a target as numerator and denominator joined by a slash, so the table can compare exact
// fractions as plain text.
std::string fraction_text(const Target& target)
{
    return decimal(target.numerator) + "/" + decimal(target.denominator);
}

}  // namespace

// Values keep their exact fraction rather than being rounded: "666.667" Ω is 66666.7 centiohms, so
// 666667/10, and "0.001" Ω is a tenth of a centiohm, so 1/10. 29999999.999 still reads but
// 30000000.01 does not, which puts the upper bound at 30000000 Ω. Too many figures or places gets
// the digits message, not the range message. Empty text gets the range message too.
TEST(TargetFromOhmsText, ReadsExactlyInCentiohmsOrSaysWhyNot)
{
    // A row that reads has an empty message, and a refused row has an empty fraction.
    const struct {
        const char* ohms;
        const char* centiohms;
        std::string_view message;
    } rows[] = {
        {"4300", "430000/1", {}},
        {"4300.00", "430000/1", {}},
        {"0004.7", "470/1", {}},
        {".47", "47/1", {}},
        {"666.667", "666667/10", {}},
        {"0.001", "1/10", {}},
        {"30000000", "3000000000/1", {}},
        {"29999999.999", "29999999999/10", {}},
        {"1.00000000000000000000001", "100000000000000000000001/1000000000000000000000", {}},
        {"0", "", target_range_message},
        {"0.000", "", target_range_message},
        {"-4300", "", target_range_message},
        {"30000000.01", "", target_range_message},
        {"123456789012", "", target_range_message},
        {"1234567890123456789012345", "", target_range_message},
        {"1.000000000000000000000001", "", target_digits_message},           // 25 figures
        {"0.000000000000000000000000000000001", "", target_digits_message},  // 33 places
        {"", "", target_range_message},
        {"4.3.1", "", unreadable_target_message},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ohms);
        const TargetReading reading = target_from_ohms_text(row.ohms);
        EXPECT_EQ(reading.message, row.message);
        // An absent target compares as the empty string, so a refused row must also leave the
        // target empty.
        EXPECT_EQ(reading.target ? fraction_text(*reading.target) : "", row.centiohms);
    }
}

// Plain numbers are scaled by the selected unit, while a letter code, a "k" suffix or an Ω sign
// carries its own unit.
TEST(CombinationReply, ReadsTheBoxInTheUnitOfTheUnitSelector)
{
    std::optional<Unit> unit;  // the unit selector's choice
    const StandardSeries& e12 = series_named("E12");
    unit = units[1];  // KΩ
    const CombinationReply in_kilohms = combination_reply("4.3", unit, e12);
    ASSERT_TRUE(in_kilohms.answered);
    // Only the first line is checked: the best single E12 part is 3.9 K, and 3.9 / 4.3 is 0.907,
    // which shows as -9.3%.
    EXPECT_EQ(in_kilohms.text.substr(0, in_kilohms.text.find('\n')), "一个：3.9\u00A0KΩ，-9.3%");
    unit = units[2];  // MΩ: the code stays in ohms
    // With MΩ selected, "0.0043" and "4.3e-3" scale to 4.3 KΩ, and each spelling must give the
    // identical whole reply.
    EXPECT_EQ(combination_reply("4K3", unit, e12).text, in_kilohms.text);
    EXPECT_EQ(combination_reply("0.0043", unit, e12).text, in_kilohms.text);
    EXPECT_EQ(combination_reply("4.3e-3", unit, e12).text, in_kilohms.text);
    EXPECT_EQ(combination_reply("4300Ω", unit, e12).text, in_kilohms.text);  // a unit sign: ohms
    EXPECT_EQ(combination_reply("4.3k", unit, e12).text, in_kilohms.text);

    // "31" under MΩ is 31 MΩ, above the 30000000 Ω bound, so it gets the range message rather than
    // an unreadable one.
    const struct {
        const char* typed;
        std::string_view message;
    } refused[] = {
        {"", empty_target_message},
        {"4.7K2", "无法识别的目标阻值：请填阻值，如 4.7、4K7、10k、1MΩ"},
        {"3,3", "目标阻值请用小数点，如 3.3"},
        {"10k 1%", "无法识别的目标阻值：请填阻值，如 4.7、4K7、10k、1MΩ"},
        {"31", target_range_message},
        {"-1", target_range_message},
    };
    for (const auto& row : refused) {
        const CombinationReply reply = combination_reply(row.typed, unit, e12);
        EXPECT_FALSE(reply.answered) << row.typed;
        EXPECT_EQ(reply.text, row.message) << row.typed;
    }
    unit = std::nullopt;
    // Without a unit choice even readable text is refused with no_unit_message.
    EXPECT_EQ(combination_reply("4.3", unit, e12).text, no_unit_message);
}

// A 元件盒 answers in the same lines: a count it cannot make says so, its
// values beyond the search are named beside the answer, and a box with
// nothing to use is told.
TEST(CombinationReply, FromABoxTheLinesSayWhatItCannotMake)
{
    const Unit ohms = units[0];
    // Usable stock here is one 1 K and two 1.5 K, three parts in all, so no four-part line can be
    // made. 22 MΩ and 1 GΩ appear only in the note as left out.
    const StockChoice box{"样品", {{100000, 1}, {150000, 2}, {2'200'000'000, 3}, {100'000'000'000, std::nullopt}}};
    const CombinationReply reply = combination_reply("3000", ohms, box);
    ASSERT_TRUE(reply.answered);
    // 1.5 K + 1.5 K = 3 K exactly, so that line is starred. 750 Ω is -75%. 1.5 K + (1.5 K ∥ 1 K) =
    // 1.5 + 0.6 = 2.1 K, which is -30%.
    EXPECT_EQ(reply.text, "一个：1.5\u00A0KΩ，-50%\n"
                          "★两个串联：1.5\u00A0KΩ + 1.5\u00A0KΩ = 3\u00A0KΩ，精确\n"
                          "两个并联：1.5\u00A0KΩ ∥ 1.5\u00A0KΩ = 750\u00A0Ω，-75%\n"
                          "三个：1.5\u00A0KΩ + (1.5\u00A0KΩ ∥ 1\u00A0KΩ) = 2.1\u00A0KΩ，-30%\n"
                          "四个：元件盒中的阻值不够四个");
    EXPECT_EQ(reply.note, std::string(too_large_left_out_message) + "22\u00A0MΩ、1\u00A0GΩ");

    // A box whose only value has a count of 0 answers nothing.
    const CombinationReply none = combination_reply("3000", ohms, StockChoice{"空", {{100000, 0}}});
    EXPECT_FALSE(none.answered);
    EXPECT_EQ(none.text, nothing_in_stock_message);
    // The values left out count as not there.
    EXPECT_EQ(combination_reply("3000", ohms, box, "1K, 1.5K").text, nothing_in_stock_message);
    EXPECT_EQ(combination_reply("", ohms, box).text, empty_target_message);
}

// The question opens the answer in one line, written as the answer writes
// values: the target however typed, the series or 元件盒, the values left out.
TEST(CombinationReply, OpensWithTheQuestionAsRead)
{
    const Unit kilohms = units[1];
    const StockChoice box{"样品", {{100000, std::nullopt}, {150000, 2}}};
    // The question rescales the target as values are written: "R47" shows in Ω though KΩ is
    // selected, and 1234.5678 Ω shows as 1.2345678 KΩ. A refused reply has an empty question.
    const struct {
        const char* name;
        CombinationReply reply;
        const char* question;
    } rows[] = {
        {"a series", combination_reply("3.3", kilohms, series_named("E24")), "目标 3.3\u00A0KΩ · E24"},
        {"the code, values left out", combination_reply("3K3", kilohms, series_named("E24"), "4K7，10"),
         "目标 3.3\u00A0KΩ · E24 · 不用 4.7\u00A0KΩ、10\u00A0KΩ"},
        {"below an ohm, in E192", combination_reply("R47", kilohms, series_named("E192")), "目标 0.47\u00A0Ω · E192"},
        {"many figures", combination_reply("1234.5678", units[0], series_named("E96")), "目标 1.2345678\u00A0KΩ · E96"},
        {"a 元件盒", combination_reply("2.5", kilohms, box), "目标 2.5\u00A0KΩ · 我的：样品"},
        {"refused: no question", combination_reply("3,3", kilohms, series_named("E24")), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.reply.question, row.question);
    }
}

TEST(CombinationReply, ABoxTooLargeToSearchIsRefusedByName)
{
    StockChoice box{"大盒", {}};
    // Values start at 100 centiohms and rise by one, so each is distinct. Exactly
    // largest_box_for_tools of them is not refused; one more gets a message naming both counts.
    for (std::size_t i = 0; i < largest_box_for_tools; ++i)
        box.values.push_back({Centiohms(100 + i), std::nullopt});
    EXPECT_EQ(too_large_box_refusal(box), "");
    box.values.push_back({100000, 3});
    EXPECT_EQ(too_large_box_refusal(box), "元件盒“大盒”有 2001 个阻值，多于本工具能搜索的 2000 个：请分成较小的元件盒");
}

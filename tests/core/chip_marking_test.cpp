// Chip markings read and written: a table of markings to their readings, a
// table of texts that are no marking, the markings written for values, and
// the round trips over every EIA-96 code and every code of digits.
#include "core/markings/chip_describing.h"
#include "core/markings/chip_marking.h"
#include "core/values/value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// A reading as the page starts it: "10 KΩ ±1%", "0 Ω 跳线".
std::string brief(const ChipReading& reading)
{
    if (reading.form == ChipForm::Jumper)
        return value_text(reading.value) + " 跳线";
    return value_text(reading.value) + " ±" + std::to_string(static_cast<int>(reading.tolerance_percent)) + "%";
}

std::vector<std::string> briefs(const ChipMarking& marking)
{
    std::vector<std::string> readings;
    for (const ChipReading& reading : marking.readings)
        readings.push_back(brief(reading));
    return readings;
}

struct Reads {
    const char* typed;
    std::vector<std::string> readings;  // the likelier first
    const char* code;                   // the marking as read
};

// Readings equal exactly, not only in their text: {47, 2} is 4.7 KΩ.
struct Exact {
    const char* typed;
    DecimalValue value;
};

}  // namespace

TEST(ChipMarking, ReadsEveryForm)
{
    const Reads rows[] = {
        // 3-digit: two figures and a power of ten; R as the point.
        {"472", {"4.7 KΩ ±5%"}, "472"},
        {"100", {"10 Ω ±5%"}, "100"},
        {"220", {"22 Ω ±5%"}, "220"},
        {"109", {"10 GΩ ±5%"}, "109"},
        {"010", {"1 Ω ±5%"}, "010"},
        {"4R7", {"4.7 Ω ±5%"}, "4R7"},
        {"R47", {"470 mΩ ±5%"}, "R47"},
        {"R05", {"50 mΩ ±5%"}, "R05"},
        // 4-digit: three figures and a power of ten; R as the point.
        {"4702", {"47 KΩ ±1%"}, "4702"},
        {"1000", {"100 Ω ±1%"}, "1000"},
        {"1R00", {"1 Ω ±1%"}, "1R00"},
        {"10R0", {"10 Ω ±1%"}, "10R0"},
        {"R100", {"100 mΩ ±1%"}, "R100"},
        {"100R", {"100 Ω ±1%"}, "100R"},
        {"9999", {"999 GΩ ±1%"}, "9999"},
        // EIA-96: the n-th E96 value and a letter's power of ten.
        {"01C", {"10 KΩ ±1%"}, "01C"},
        {"68C", {"49.9 KΩ ±1%"}, "68C"},
        {"85X", {"75 Ω ±1%"}, "85X"},
        {"25E", {"1.78 MΩ ±1%"}, "25E"},
        {"02A", {"102 Ω ±1%"}, "02A"},
        {"96F", {"97.6 MΩ ±1%"}, "96F"},
        {"01Z", {"100 mΩ ±1%"}, "01Z"},
        {"01Y", {"1 Ω ±1%"}, "01Y"},
        {"01S", {"10 Ω ±1%"}, "01S"},
        {"01B", {"1 KΩ ±1%"}, "01B"},
        {"01D", {"100 KΩ ±1%"}, "01D"},
        {"97R", {"97 Ω ±5%"}, "97R"},  // no 97th E96 value: R only as the point
        // Jumpers, milliohms.
        {"0", {"0 Ω 跳线"}, "0"},
        {"00", {"0 Ω 跳线"}, "00"},
        {"000", {"0 Ω 跳线"}, "000"},
        {"0000", {"0 Ω 跳线"}, "0000"},
        {"0R0", {"0 Ω 跳线"}, "0R0"},
        {"5L00", {"5 mΩ ±1%"}, "5L00"},
        {"L50", {"0.5 mΩ ±5%"}, "L50"},
        // Two readings, the likelier first.
        {"10R", {"10 Ω ±5%", "1.24 Ω ±1%"}, "10R"},
        {"47R", {"47 Ω ±5%", "3.01 Ω ±1%"}, "47R"},
        {"01H", {"1 KΩ ±1%", "1 GΩ ±1%"}, "01H"},
        // Lower case, full width, blanks around.
        {"4r7", {"4.7 Ω ±5%"}, "4R7"},
        {"01c", {"10 KΩ ±1%"}, "01C"},
        {"5l00", {"5 mΩ ±1%"}, "5L00"},
        {"４Ｒ７", {"4.7 Ω ±5%"}, "4R7"},
        {"０１ｃ", {"10 KΩ ±1%"}, "01C"},
        {"  472\t", {"4.7 KΩ ±5%"}, "472"},
        {"\u3000"
         "01C"
         "\u3000\n",
         {"10 KΩ ±1%"},
         "01C"},
    };
    for (const Reads& row : rows) {
        SCOPED_TRACE(row.typed);
        const ChipMarking marking = read_chip_marking(row.typed);
        EXPECT_EQ(briefs(marking), row.readings);
        EXPECT_EQ(marking.code, row.code);
        EXPECT_EQ(marking.why_first.empty(), row.readings.size() < 2);
    }
}

TEST(ChipMarking, ReadsExactValues)
{
    const Exact rows[] = {
        {"4R7", {47, -1}}, {"R47", {47, -2}}, {"68C", {499, 2}}, {"25E", {178, 4}},
        {"5L00", {5, -3}}, {"4702", {47, 3}}, {"01Z", {1, -1}},  {"0000", {0, 0}},
    };
    for (const Exact& row : rows) {
        SCOPED_TRACE(row.typed);
        const ChipMarking marking = read_chip_marking(row.typed);
        ASSERT_EQ(marking.readings.size(), 1u);
        EXPECT_TRUE(marking.readings[0].value == row.value);
    }
}

TEST(ChipMarking, SaysHowTheAmbiguousCodesReadAndWhy)
{
    const ChipMarking r = read_chip_marking("10R");
    ASSERT_EQ(r.readings.size(), 2u);
    EXPECT_EQ(r.readings[0].form, ChipForm::ThreeDigit);
    EXPECT_EQ(r.readings[0].how, "三位码，R 作小数点");
    EXPECT_EQ(r.readings[1].form, ChipForm::Eia96);
    EXPECT_EQ(r.readings[1].how, "EIA-96：10 = 124，R = ×0.01");
    EXPECT_NE(r.why_first.find("Y"), std::string_view::npos);

    const ChipMarking h = read_chip_marking("01H");
    ASSERT_EQ(h.readings.size(), 2u);
    EXPECT_EQ(h.readings[0].how, "EIA-96：01 = 100，H = ×10");
    EXPECT_EQ(h.readings[1].how, "EIA-96：01 = 100，H = ×10⁷");
    EXPECT_NE(h.why_first.find("×10⁷"), std::string_view::npos);

    EXPECT_EQ(read_chip_marking("472").readings[0].how, "三位码：47 ×100；数字下有横线时为 ±1%");
    EXPECT_EQ(read_chip_marking("4705").readings[0].how, "四位码：470 ×10⁵");
}

TEST(ChipMarking, RefusesWhatIsNoMarking)
{
    const char* const refused[] = {
        "",    "   ", "97A",  "00B", "01Q", "4R7R", "1",    "47",    "12345", "4K7",  "47K",
        "1M0", "001", "0009", "R",   "RR0", "4.7",  "-472", "4 7 2", "01C5",  "1R",   "L",
        "Ω",   "47Ω", "4R7Ω", "01",  "A01", "1A1",  "0A",   "00R0R", "４.７", "\xff", "４ｒ７ｒ",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(read_chip_marking(text).readings.empty());
    }
}

TEST(ChipMarking, WritesEachFormOrSaysWhyNot)
{
    const struct {
        const char* name;
        DecimalValue value;
        std::array<const char*, 3> markings;  // 3-digit, 4-digit, EIA-96: a code, or why not
    } rows[] = {
        {"4.7 KΩ", {47, 2}, {"472", "4701", "不是 E96 阻值"}},
        {"49.9 KΩ", {499, 2}, {"有效数字多于两位", "4992", "68C"}},
        {"10 KΩ", {10, 3}, {"103", "1002", "01C"}},
        {"10 Ω", {10, 0}, {"100", "10R0", "01X"}},
        {"1 Ω", {1, 0}, {"1R0", "1R00", "01Y"}},
        {"0.1 Ω", {1, -1}, {"R10", "R100", "01Z"}},
        {"0.05 Ω", {5, -2}, {"R05", "R050", "不是 E96 阻值"}},
        {"0.015 Ω", {15, -3}, {"太小，R 后两位写不下", "R015", "超出字母 Z～F 的范围"}},
        {"5 mΩ", {5, -3}, {"太小，R 后两位写不下", "R005", "不是 E96 阻值"}},
        {"0.5 mΩ", {5, -4}, {"太小，R 后两位写不下", "太小，R 后三位写不下", "不是 E96 阻值"}},
        {"4.75 Ω", {475, -2}, {"有效数字多于两位", "4R75", "66Y"}},
        {"97.6 MΩ", {976, 5}, {"有效数字多于两位", "9765", "96F"}},
        {"102 MΩ", {102, 6}, {"有效数字多于两位", "1026", "超出字母 Z～F 的范围"}},
        {"100 GΩ", {1, 11}, {"大于 99 GΩ", "1009", "超出字母 Z～F 的范围"}},
        {"1 TΩ", {1, 12}, {"大于 99 GΩ", "大于 999 GΩ", "超出字母 Z～F 的范围"}},
        {"4.751 KΩ", {4751, 0}, {"有效数字多于两位", "有效数字多于三位", "不是 E96 阻值"}},
        {"jumper", {0, 0}, {"000", "0000", "跳线没有 EIA-96 码"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::array<WrittenMarking, 3> written = write_chip_markings(row.value);
        const ChipForm forms[] = {ChipForm::ThreeDigit, ChipForm::FourDigit, ChipForm::Eia96};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(written[i].form, forms[i]);
            EXPECT_EQ(written[i].code.empty() ? written[i].why_not : written[i].code, row.markings[i]);
            EXPECT_NE(written[i].code.empty(), written[i].why_not.empty());
        }
    }
}

// Every EIA-96 code with every letter: the code written for the value it
// reads is the code again, with the first letter of a pair that means the
// same (Y for R, X for S, B for H).
TEST(ChipMarking, EveryEia96CodeIsWrittenAgain)
{
    const std::string letters = "ZYRXSABHCDEF";
    const std::string written_letters = "ZYYXXABBCDEF";
    for (int index = 1; index <= 96; ++index)
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const std::string figures = (index < 10 ? "0" : "") + std::to_string(index);
            const std::string code = figures + letters[i];
            SCOPED_TRACE(code);
            const ChipMarking marking = read_chip_marking(code);
            const auto eia96 = std::find_if(marking.readings.begin(), marking.readings.end(),
                                            [](const ChipReading& r) { return r.form == ChipForm::Eia96; });
            ASSERT_NE(eia96, marking.readings.end());
            EXPECT_EQ(write_chip_markings(eia96->value)[2].code, figures + written_letters[i]);
        }
}

// Every code of 1 to 4 digits: it reads (only figures of zeros before a
// power do not), and each marking written for its value reads back to that
// value as its likelier reading.
TEST(ChipMarking, EveryCodeOfDigitsReadsBackFromItsMarkings)
{
    int refused = 0;
    for (int length = 1; length <= 4; ++length) {
        int end = 1;
        for (int i = 0; i < length; ++i)
            end *= 10;
        for (int number = 0; number < end; ++number) {
            std::string code = std::to_string(number);
            code.insert(0, static_cast<std::size_t>(length) - code.size(), '0');
            const ChipMarking marking = read_chip_marking(code);
            if (marking.readings.empty()) {
                ++refused;
                EXPECT_TRUE(length <= 2 ? number != 0 : number > 0 && number < 10) << code;
                continue;
            }
            ASSERT_EQ(marking.readings.size(), 1u) << code;
            const DecimalValue value = marking.readings[0].value;
            for (const WrittenMarking& written : write_chip_markings(value)) {
                if (written.code.empty())
                    continue;
                const ChipMarking again = read_chip_marking(written.code);
                ASSERT_FALSE(again.readings.empty()) << code << " -> " << written.code;
                EXPECT_TRUE(again.readings[0].value == value) << code << " -> " << written.code;
            }
            // The form it came in is written back for a code of three or four digits.
            if (length >= 3) {
                EXPECT_FALSE(write_chip_markings(value)[length == 3 ? 0 : 1].code.empty()) << code;
            }
        }
    }
    EXPECT_EQ(refused, 9 + 99 + 9 + 9);  // 1..9, 01..99, 001..009, 0001..0009
}

TEST(ChipMarking, WritesPowersOfTenAsThePageShowsThem)
{
    EXPECT_EQ(power_text(-3), "×0.001");
    EXPECT_EQ(power_text(-1), "×0.1");
    EXPECT_EQ(power_text(0), "×1");
    EXPECT_EQ(power_text(3), "×1000");
    EXPECT_EQ(power_text(4), "×10⁴");
    EXPECT_EQ(power_text(-4), "×10⁻⁴");
    EXPECT_EQ(power_text(12), "×10¹²");
}

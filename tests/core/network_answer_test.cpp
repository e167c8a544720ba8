// The answer of 电阻网络 on networks worked by hand: the value and its
// range, each part's load against the rating, the lines of parts over it,
// and the refusals of each box.
#include "core/solvers/network_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The no-break space the answers put between a number and its unit.
constexpr const char* nb = "\u00A0";

// Turns each '_' of an expected line into that space. The search resumes where the space went in,
// which holds no '_', so the loop ends.
std::string with_nb(std::string text)
{
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
        text.replace(at, 1, nb);
    return text;
}

// Rating indices into power_ratings.
constexpr int sixteenth_watt = 0;
// Shown in the answers as 1/2 W, while index 0 shows as 1/16 W.
constexpr int half_watt = 4;

// One undriven question (network, tolerance, an empty drive and rating index 0), together with the
// lines expected back.
struct ValueRow {
    const char* name;
    NetworkQuestion question;
    const char* question_line;  // '_' stands for the no-break space
    const char* value;
    const char* range;
    std::vector<std::string> tolerances;  // each part's, in the order written
};

}  // namespace

// The tolerance field applies to the parts that have no /% of their own. For example, 4K7 + 10K ∥
// 10K is 4.7 K + 5 K = 9.7 K, and ±5 % gives 9.215 K to 10.185 K.
TEST(NetworkAnswer, ValueAndRangeOverEachPartsTolerance)
{
    const ValueRow rows[] = {
        {"series with a parallel pair",
         {"4K7 + 10K ∥ 10K", "±5%", "", 0},
         "电阻网络 4.7_KΩ + (10_KΩ ∥ 10_KΩ) · ±5%",
         "阻值 9.7_KΩ",
         "范围 9.215_KΩ … 10.185_KΩ（-5% … +5%）",
         {"±5%", "±5%", "±5%"}},
        {"parentheses and //",
         {"(1K+2K)//3K", "1", "", 0},
         "电阻网络 (1_KΩ + 2_KΩ) ∥ 3_KΩ · ±1%",
         "阻值 1.5_KΩ",
         "范围 1.485_KΩ … 1.515_KΩ（-1% … +1%）",
         {"±1%", "±1%", "±1%"}},
        // 9.9 K + 9.5 K to 10.1 K + 10.5 K.
        {"own 1% in series with the network's 5%",
         {"10K/1% + 10K", "5%", "", 0},
         "电阻网络 10_KΩ/1% + 10_KΩ · ±5%",
         "阻值 20_KΩ",
         "范围 19.4_KΩ … 20.6_KΩ（-3% … +3%）",
         {"±1%", "±5%"}},
        // 990 ∥ 900 = 471.4286 Ω to 1010 ∥ 1100 = 526.5403 Ω around 500 Ω.
        {"own 1% in parallel with the network's 10%",
         {"1K/1% ∥ 1K", "±10%", "", 0},
         "电阻网络 1_KΩ/1% ∥ 1_KΩ · ±10%",
         "阻值 500_Ω",
         "范围 471.429_Ω … 526.54_Ω（-5.71% … +5.31%）",
         {"±1%", "±10%"}},
        {"a value alone",
         {"4.7K", "±0.5%", "", 0},
         "电阻网络 4.7_KΩ · ±0.5%",
         "阻值 4.7_KΩ",
         "范围 4.6765_KΩ … 4.7235_KΩ（-0.5% … +0.5%）",
         {"±0.5%"}},
        {"a line of 阻值组合 pasted",
         {"★两个并联：10 KΩ ∥ 10 KΩ = 5 KΩ，精确", "±1%", "", 0},
         "电阻网络 10_KΩ ∥ 10_KΩ · ±1%",
         "阻值 5_KΩ",
         "范围 4.95_KΩ … 5.05_KΩ（-1% … +1%）",
         {"±1%", "±1%"}},
        {"a jumper has no range of its own",
         {"0", "5", "", 0},
         "电阻网络 0_Ω · ±5%",
         "阻值 0_Ω",
         "范围 0_Ω … 0_Ω",
         {"±5%"}},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.name);
        const NetworkAnswer answer = network_answer(row.question);
        ASSERT_TRUE(answer.answered()) << answer.refusal;
        EXPECT_EQ(answer.question, with_nb(row.question_line));
        // Without a drive the summary is just the value and the range; a drive adds a third line.
        ASSERT_EQ(answer.summary.size(), 2u);
        EXPECT_EQ(answer.summary[0], with_nb(row.value));
        EXPECT_EQ(answer.summary[1], with_nb(row.range));
        ASSERT_EQ(answer.parts.size(), row.tolerances.size());
        for (std::size_t i = 0; i < answer.parts.size(); ++i) {
            // Parts are named R1, R2, … in the order they are written, each with its own tolerance
            // or else the network's.
            EXPECT_EQ(answer.parts[i].name, "R" + std::to_string(i + 1));
            EXPECT_EQ(answer.parts[i].tolerance, row.tolerances[i]);
            // There is no drive, so no part has volts, driven stays false and no rating line is
            // written.
            EXPECT_TRUE(answer.parts[i].volts.empty());
        }
        EXPECT_FALSE(answer.driven);
        EXPECT_TRUE(answer.rating_lines.empty());
        // The parsed network is kept on the answer, one part per resistor written.
        ASSERT_TRUE(answer.network);
        EXPECT_EQ(answer.network->parts.size(), row.tolerances.size());
    }
}

namespace {

struct LoadRow {
    const char* name;
    NetworkQuestion question;
    // The summary's third line, present only when a voltage or current is given.
    const char* drive_line;
    std::vector<std::vector<std::string>> parts;  // volts, amperes, watts, rating
    std::vector<std::string> rating_lines;
};

}  // namespace

// The 1/16 W rating holds 62.5 mW, so in the 10 mA case R1's 100 mW and R2's 72 mW are over it and
// R3's 48 mW is not. Each part over the rating gets its own rating line; when none is over, a
// single line says all are within.
TEST(NetworkAnswer, EachPartsLoadAgainstTheRating)
{
    const LoadRow rows[] = {
        // 9.7 V over 9.7 KΩ: 1 mA through R1, half of it through each 10 KΩ.
        {"9.7 V across 4K7 + 10K ∥ 10K",
         {"4K7 + 10K ∥ 10K", "5", "9.7V", sixteenth_watt},
         "9.7_V 两端：电流 1_mA，总功率 9.7_mW",
         {{"4.7_V", "1_mA", "4.7_mW", "在额定内"},
          {"5_V", "500_µA", "2.5_mW", "在额定内"},
          {"5_V", "500_µA", "2.5_mW", "在额定内"}},
         {"每个电阻都在额定功率 1/16_W 内"}},
        // 15 V over 150 Ω: 100 mA, 1 W in R1, 250 mW in each of the pair.
        {"15 V across 100 + 100 ∥ 100, R1 over 1/2 W",
         {"100 + 100 ∥ 100", "5", "15 V", half_watt},
         "15_V 两端：电流 100_mA，总功率 1.5_W",
         {{"10_V", "100_mA", "1_W", "超过额定"},
          {"5_V", "50_mA", "250_mW", "在额定内"},
          {"5_V", "50_mA", "250_mW", "在额定内"}},
         {"R1 100_Ω 功率 1_W 超过额定功率 1/2_W"}},
        // 10 mA through 1 KΩ + (2 KΩ ∥ 3 KΩ = 1.2 KΩ): 22 V over 2.2 KΩ.
        {"10 mA through 1K + 2K ∥ 3K, two over 1/16 W",
         {"1K + 2K ∥ 3K", "5", "10mA", sixteenth_watt},
         "10_mA 流过：电压 22_V，总功率 220_mW",
         {{"10_V", "10_mA", "100_mW", "超过额定"},
          {"12_V", "6_mA", "72_mW", "超过额定"},
          {"12_V", "4_mA", "48_mW", "在额定内"}},
         {"R1 1_KΩ 功率 100_mW 超过额定功率 1/16_W", "R2 2_KΩ 功率 72_mW 超过额定功率 1/16_W"}},
    };
    for (const LoadRow& row : rows) {
        SCOPED_TRACE(row.name);
        const NetworkAnswer answer = network_answer(row.question);
        ASSERT_TRUE(answer.answered()) << answer.refusal;
        EXPECT_TRUE(answer.driven);
        ASSERT_EQ(answer.summary.size(), 3u);
        EXPECT_EQ(answer.summary[2], with_nb(row.drive_line));
        ASSERT_EQ(answer.parts.size(), row.parts.size());
        for (std::size_t i = 0; i < row.parts.size(); ++i) {
            // Names the failing part's index in the trace.
            SCOPED_TRACE(i);
            const NetworkPartRow& part = answer.parts[i];
            EXPECT_EQ(part.volts, with_nb(row.parts[i][0]));
            EXPECT_EQ(part.amperes, with_nb(row.parts[i][1]));
            EXPECT_EQ(part.watts, with_nb(row.parts[i][2]));
            EXPECT_EQ(part.rating, row.parts[i][3]);
            // The over_rating flag must agree with the word shown in the rating column.
            EXPECT_EQ(part.over_rating, row.parts[i][3] == "超过额定");
        }
        std::vector<std::string> expected_lines;
        for (const std::string& line : row.rating_lines)
            expected_lines.push_back(with_nb(line));
        EXPECT_EQ(answer.rating_lines, expected_lines);
    }
}

// The text joins the question, summary, part rows and rating lines with newlines, with none at the
// end. The question names the drive and rating only when driven, and an undriven part row shows
// just the value and tolerance. 150 Ω at ±5 % gives 142.5 Ω to 157.5 Ω.
TEST(NetworkAnswer, TextOpensWithTheQuestionAndHoldsEveryLine)
{
    const NetworkAnswer answer = network_answer({"100 + 100 ∥ 100", "5", "15V", half_watt});
    EXPECT_EQ(answer.text(), with_nb("电阻网络 100_Ω + (100_Ω ∥ 100_Ω) · ±5% · 15_V · 1/2_W\n"
                                     "阻值 150_Ω\n"
                                     "范围 142.5_Ω … 157.5_Ω（-5% … +5%）\n"
                                     "15_V 两端：电流 100_mA，总功率 1.5_W\n"
                                     "R1 100_Ω ±5%：10_V，100_mA，1_W，超过额定\n"
                                     "R2 100_Ω ±5%：5_V，50_mA，250_mW，在额定内\n"
                                     "R3 100_Ω ±5%：5_V，50_mA，250_mW，在额定内\n"
                                     "R1 100_Ω 功率 1_W 超过额定功率 1/2_W"));
    EXPECT_EQ(network_answer({"1K", "5", "", 0}).text(), with_nb("电阻网络 1_KΩ · ±5%\n阻值 1_KΩ\n"
                                                                 "范围 950_Ω … 1.05_KΩ（-5% … +5%）\n"
                                                                 "R1 1_KΩ ±5%"));
}

TEST(NetworkAnswer, RefusesEachBoxWhole)
{
    // A bare number, or one with a lone prefix like "12m", is refused for want of a unit. A unit
    // that is neither volts nor amperes, like Ω, gets the field quoted back.
    const std::pair<NetworkQuestion, std::string> rows[] = {
        {{"", "5", "", 0}, "请输入网络"},
        {{"  ", "5", "12V", 0}, "请输入网络"},
        {{"(1K+2K", "5", "", 0}, "网络的括号不成对"},
        {{"1K+2K)", "5", "", 0}, "网络的括号不成对"},
        {{"1K +", "5", "", 0}, "网络中“+”和“∥”两边须各有一个阻值"},
        {{"1K ∥ ∥ 2K", "5", "", 0}, "网络中“+”和“∥”两边须各有一个阻值"},
        {{"1K", "", "", 0}, "请输入误差"},
        {{"1K", "abc", "", 0}, "无法识别的误差：请填百分数，如 1、0.5%"},
        {{"1K", "0", "", 0}, "误差须大于 0% 且小于 100%"},
        {{"1K", "±100%", "", 0}, "误差须大于 0% 且小于 100%"},
        {{"1K", "5", "12", 0}, "请写明电压或电流的单位，如 12V 或 20mA"},
        {{"1K", "5", "12m", 0}, "请写明电压或电流的单位，如 12V 或 20mA"},
        {{"1K", "5", "12Ω", 0}, "无法识别的电压或电流“12Ω”：请填如 12V 或 20mA"},
        {{"1K", "5", "-5V", 0}, "电压或电流须大于 0"},
        {{"1K", "5", "0mA", 0}, "电压或电流须大于 0"},
        {{"0 + 0", "5", "1V", 0}, "0 Ω 的网络两端不能加电压"},
    };
    // Each refusal is one sentence about the field that could not be read; the answer then holds
    // no network and no parts, and its text is just that sentence.
    for (const auto& [question, refusal] : rows) {
        SCOPED_TRACE(question.network + " | " + question.tolerance + " | " + question.drive);
        const NetworkAnswer answer = network_answer(question);
        EXPECT_FALSE(answer.answered());
        EXPECT_EQ(answer.refusal, refusal);
        EXPECT_EQ(answer.text(), refusal);
        EXPECT_FALSE(answer.network);
        EXPECT_TRUE(answer.parts.empty());
    }
    // A current through a jumper is fine: nothing drops across it.
    const NetworkAnswer jumper = network_answer({"0", "5", "1A", 0});
    ASSERT_TRUE(jumper.answered()) << jumper.refusal;
    // With 1 A through 0 Ω the part's power is 0, written as 0 nW; only a voltage across a 0 Ω
    // network is refused.
    EXPECT_EQ(jumper.parts.at(0).watts, "0\u00A0nW");
}

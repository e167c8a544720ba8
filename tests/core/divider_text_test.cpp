#include "core/solvers/combination_text.h"
#include "core/solvers/divider_loads.h"
#include "core/solvers/divider_reading.h"
#include "core/solvers/divider_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <string>

namespace {

// The text with each '_' a no-break space, as the answers write between a
// number and its unit.
std::string nb(std::string text)
{
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at))
        text.replace(at, 1, "\u00A0");
    return text;
}

std::vector<std::string> texts(const DividerReply& reply)
{
    std::vector<std::string> lines;
    for (const DividerLine& line : reply.lines)
        lines.push_back(line.text());
    return lines;
}

// A divider from `in` to `out` volts within the limits, each part rated at
// power_ratings[rating].
DividerRequest rated_divider(const char* in, const char* out, const char* lower, const char* upper, int rating)
{
    DividerRequest request;
    request.input_voltage = in;
    request.output_voltage = out;
    request.lower_limit = lower;
    request.upper_limit = upper;
    request.power_rating = rating;
    return request;
}

// 10 V to 5 V with a load and the supply's tolerance.
DividerRequest loaded_divider(const char* load, const char* input_tolerance)
{
    DividerRequest request = rated_divider("10", "5", "1K", "1M", 2);
    request.load = load;
    request.input_tolerance = input_tolerance;
    return request;
}

DividerRequest five_to_three_point_three()
{
    DividerRequest request;
    request.input_voltage = "5";
    request.output_voltage = "3.3";
    return request;
}

}  // namespace

// The page's example: 5 V to 3.3 V from E24 between 1 KΩ and 1 MΩ, typed
// with full-width digits as a Chinese input method types them. Two parts
// make it within a tenth of ±5 %: ★ there; three make it exactly; four
// only repeat that and are named, not listed.
TEST(DividerReply, AnswersADividerWithItsLinesTheWorstCaseAndTheDrawing)
{
    DividerRequest request = five_to_three_point_three();
    request.input_voltage = "５";
    request.output_voltage = "３．３";
    const DividerReply reply = divider_reply(request);
    ASSERT_TRUE(reply.answered()) << reply.message;
    EXPECT_EQ(texts(reply),
              (std::vector<std::string>{
                  nb("★两个：R1 = 4.7_KΩ，R2 = 9.1_KΩ；输出 3.2971_V，-0.0878%；I1 = 362.319_µA，I2 = 362.319_µA；"
                     "P1 = 616.992_µW，P2 = 1.1946_mW"),
                  nb("三个：R1 = 68_KΩ ∥ 20_KΩ（15.4545_KΩ），R2 = 30_KΩ；输出 3.3_V，精确；I1 = 110_µA，I2 = 110_µA；"
                     "P1 = 42.5_µW ∥ 144.5_µW，P2 = 363_µW"),
              }));
    EXPECT_EQ(reply.notes, (std::vector<std::string>{"四个：三个已精确"}));
    EXPECT_EQ(reply.recommended, 0u);
    // 5 V × 8.645K / (8.645K + 4.935K) and 5 V × 9.555K / (9.555K + 4.465K),
    // and the power at the corner that loads each leg most.
    EXPECT_EQ(reply.worst_case(),
              nb("最坏情况（电阻 ±5%）：3.18299_V … 3.40763_V；功率最高 P1 = 669.002_µW，P2 = 1.25748_mW"));
    EXPECT_EQ(reply.worst_case(1).substr(0, nb("最坏情况（电阻 ±5%）：3.18598_V").size()),
              nb("最坏情况（电阻 ±5%）：3.18598_V"));
    const DividerDrawing drawn = reply.drawing(1);
    EXPECT_EQ(drawn.mode, DividerMode::Divider);
    EXPECT_EQ(drawn.tolerance, 500);
    EXPECT_EQ(drawn.divider.r1, (Leg{Joint::Parallel, {6'800'000, 2'000'000}}));
    EXPECT_EQ(drawn.divider.r2, (Leg{Joint::Single, {3'000'000, 0}}));
    EXPECT_EQ(reply.text(), texts(reply)[0] + "\n" + texts(reply)[1] + "\n四个：三个已精确\n" + reply.worst_case());
    EXPECT_EQ(reply.text(1), texts(reply)[0] + "\n" + texts(reply)[1] + "\n四个：三个已精确\n" + reply.worst_case(1));
}

// The question opens the answer in one line: the mode and what it asks,
// the series or 元件盒 and the limits of R1 + R2, as read.
TEST(DividerReply, OpensWithTheQuestionAsRead)
{
    using Change = std::function<void(DividerRequest&)>;
    const struct {
        const char* name;
        Change change;
        std::string question;
    } rows[] = {
        {"a divider",
         [](DividerRequest& r) {
             r.input_voltage = "12V";
             r.output_voltage = "5";
         },
         nb("分压 12_V → 5_V · E24 · 1_KΩ–1_MΩ")},
        {"a feedback divider, millivolts typed",
         [](DividerRequest& r) {
             r.mode = DividerMode::FeedbackAcrossR2;
             r.reference_voltage = "800m";
             r.output_voltage = "3.3";
         },
         nb("反馈分压 Vref 800_mV → 3.3_V · E24 · 1_KΩ–1_MΩ")},
        {"a gain in E96, limits as the code",
         [](DividerRequest& r) {
             r.mode = DividerMode::NonInvertingGain;
             r.gain = "11";
             r.series = 5;
             r.lower_limit = "4K7";
             r.upper_limit = "1M";
         },
         nb("同相增益 11 · E96 · 4.7_KΩ–1_MΩ")},
        {"a ratio",
         [](DividerRequest& r) {
             r.mode = DividerMode::Ratio;
             r.ratio = "0.47";
             r.upper_limit = "100K";
         },
         nb("比值 0.47 · E24 · 1_KΩ–100_KΩ")},
        {"refused: no question", [](DividerRequest& r) { r.output_voltage = "3,3"; }, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DividerRequest request = five_to_three_point_three();
        row.change(request);
        EXPECT_EQ(divider_reply(request).question, row.question);
    }
}

TEST(DividerReply, WritesEachModesQuantityAndTolerances)
{
    DividerRequest feedback;
    feedback.mode = DividerMode::FeedbackAcrossR2;
    feedback.reference_voltage = "0.8";
    feedback.output_voltage = "3.3";
    feedback.reference_tolerance = "1.5";
    feedback.tolerance = 5;  // ±1 %
    const DividerReply fed = divider_reply(feedback);
    EXPECT_EQ(texts(fed),
              (std::vector<std::string>{nb("★两个：R1 = 75_KΩ，R2 = 24_KΩ；输出 3.3_V，精确；"
                                           "I1 = 33.3333_µA，I2 = 33.3333_µA；P1 = 83.3333_µW，P2 = 26.6667_µW")}));
    EXPECT_EQ(fed.notes, (std::vector<std::string>{"三个、四个：两个已精确"}));
    // The powers at the corner that loads each most: Vref 1.5 % high, R2 1 %
    // low: I = 0.812 V / 23.76 KΩ; P1 = I² × 75.75 KΩ, P2 = 0.812² / 23.76 KΩ.
    EXPECT_EQ(fed.worst_case(), nb("最坏情况（电阻 ±1%，参考 ±1.5%）：3.20174_V … 3.40076_V；"
                                   "功率最高 P1 = 88.4712_µW，P2 = 27.7502_µW"));
    EXPECT_EQ(fed.drawing(0).tolerance, 100);

    DividerRequest gain;
    gain.mode = DividerMode::NonInvertingGain;
    gain.gain = "10";
    gain.series = 2;  // E12
    const DividerReply gained = divider_reply(gain);
    EXPECT_EQ(gained.lines.at(0).text(), "两个：R1 = " + nb("33_KΩ，R2 = 3.9_KΩ；增益 9.46154，-5.38%"));
    EXPECT_EQ(gained.worst_case(0), "最坏情况（电阻 ±10%）：7.92308 … 11.3419");
    EXPECT_EQ(gained.worst_case(), "最坏情况（电阻 ±10%）：8.36364 … 12");  // ★'s: 29.7 K over 3.3 K
    // With an input voltage, the currents too.
    gain.input_voltage = "0.1";
    EXPECT_EQ(divider_reply(gain).lines.at(0).currents, nb("I1 = 25.641_µA，I2 = 25.641_µA"));

    DividerRequest tiny = five_to_three_point_three();
    tiny.input_voltage = "12";
    tiny.output_voltage = "0.001";
    // 120K/10 makes the same ratio; 36K + 3 lies nearer the middle, 31.6K.
    EXPECT_TRUE(divider_reply(tiny).lines.at(0).text().starts_with(
        nb("★两个：R1 = 36_KΩ，R2 = 3_Ω；输出 999.917_µV，-0.00833%")));
}

// Limits written as 编辑框1 takes them, or as a number in the limits' unit;
// a count that nothing within them makes is named, and where no count
// fits there is no worst case to draw.
TEST(DividerReply, SaysWhereNothingFitsTheLimits)
{
    DividerRequest request;
    request.mode = DividerMode::Ratio;
    request.ratio = "1";
    request.series = 1;  // E6: two singles total at least 2 Ω
    request.lower_limit = "1R5";
    request.upper_limit = "1.9";
    const DividerReply some = divider_reply(request);
    EXPECT_EQ(some.notes, (std::vector<std::string>{"两个：总阻值限值内没有合适的组合"}));
    ASSERT_EQ(some.lines.size(), 2u);
    EXPECT_TRUE(some.lines[1].text().starts_with(nb("★四个：R1 = 4.7_Ω ∥ 1_Ω"))) << some.lines[1].text();

    request.lower_limit = "1.01";
    request.upper_limit = "1.01";
    const DividerReply none = divider_reply(request);
    ASSERT_TRUE(none.answered());
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.notes, (std::vector<std::string>{"两个、三个、四个：总阻值限值内没有合适的组合"}));
    EXPECT_EQ(none.worst_case(), "最坏情况：无");
    EXPECT_FALSE(none.recommended);

    // One total allowed, 4.7 KΩ, however written.
    DividerRequest coded = five_to_three_point_three();
    coded.lower_limit = "４Ｋ７";
    coded.upper_limit = "4.7k";
    DividerRequest plain = five_to_three_point_three();
    plain.lower_limit = "4700";
    plain.upper_limit = "4700.00";
    DividerRequest in_kilohms = five_to_three_point_three();
    in_kilohms.limit_unit = 1;  // KΩ
    in_kilohms.lower_limit = "4.7";
    in_kilohms.upper_limit = "4K7";
    EXPECT_EQ(divider_reply(coded).text(), divider_reply(plain).text());
    EXPECT_EQ(divider_reply(in_kilohms).text(), divider_reply(plain).text());
    EXPECT_NE(divider_reply(coded).text(), divider_reply(five_to_three_point_three()).text());
}

// 24 V to 5 V through 100 to 200 Ω: watts in both legs, above 1/8 W and
// said in words, and still above 1 W; the worst case names each leg's highest.
TEST(DividerLoads, ALegAboveTheRatingIsMarkedAndTheWorstCaseNamesTheHighestPower)
{
    DividerRequest request = five_to_three_point_three();
    request.input_voltage = "24";
    request.output_voltage = "5";
    request.lower_limit = "100";
    request.upper_limit = "200";
    const DividerReply hot = divider_reply(request);
    const DividerLine& two = hot.lines.at(0);
    EXPECT_EQ(two.r1 + " / " + two.r2, nb("91_Ω / 24_Ω"));
    EXPECT_EQ(two.powers, nb("P1 = 3.9634_W，P2 = 1.04529_W"));
    EXPECT_EQ(two.warning, nb("R1 超过额定功率 1/8_W，R2 超过额定功率 1/8_W"));
    EXPECT_TRUE(two.text().ends_with(two.warning));
    EXPECT_TRUE(two.worst_case.ends_with(nb("；功率最高 P1 = 4.172_W，P2 = 1.16441_W"))) << two.worst_case;
    request.power_rating = 5;  // 1 W
    EXPECT_EQ(divider_reply(request).lines.at(0).warning, nb("R1 超过额定功率 1_W，R2 超过额定功率 1_W"));
    // 12 V to 2.5 V: 75 Ω + 39 Ω over 30 Ω carry 83.3 mA; the 75 Ω takes
    // 0.52 W, the 39 Ω 0.27 W, the 30 Ω 0.21 W: at 1/4 W both of R1's parts
    // are above it, each named.
    request.input_voltage = "12";
    request.output_voltage = "2.5";
    request.power_rating = 3;
    EXPECT_EQ(divider_reply(request).lines.at(1).r1, nb("75_Ω + 39_Ω（114_Ω）"));
    EXPECT_EQ(divider_reply(request).lines.at(1).warning, nb("R1 的 75_Ω、39_Ω 超过额定功率 1/4_W"));
}

// The ADJ mode reads the minimum load current in place of the upper limit:
// R1 + R2 at most Vout over it, and a line whose R1 carries less says so.
TEST(DividerLoads, TheAdjModeKeepsItsMinimumLoad)
{
    DividerRequest request;
    request.mode = DividerMode::FeedbackAcrossR1;
    request.reference_voltage = "1.25";
    request.output_voltage = "5";
    request.upper_limit = "1M";  // not read
    request.lower_limit = "100";
    const DividerReply reply = divider_reply(request);
    ASSERT_TRUE(reply.answered()) << reply.message;
    DividerGoal adj;
    adj.mode = DividerMode::FeedbackAcrossR1;
    adj.reference_microvolts = 1'250'000;
    for (const DividerLine& line : reply.lines) {
        const std::optional<LegLoads> loads = leg_loads(adj, 0, line.divider);
        EXPECT_GE(loads->current1, 5e-3 * (1 - 1e-9)) << line.text();
        EXPECT_EQ(line.warning, "") << line.text();
    }
    EXPECT_EQ(reply.notes.back(), nb("最小负载电流 5_mA：R1 上的电流 Vref/R1 须不低于它，故 R1 + R2 不超过 1_KΩ"));
    request.minimum_load = "10";
    EXPECT_EQ(divider_reply(request).lines.at(0).r1, nb("100_Ω"));  // 1.25 V / 10 mA = 125 Ω at most
    request.lower_limit = "1K";
    EXPECT_EQ(divider_reply(request).message, nb("最小负载电流要求 R1 + R2 不超过 500_Ω，请调低总阻值下限"));
    request.minimum_load = "0";
    EXPECT_EQ(divider_reply(request).box, DividerBox::MinimumLoad);
}

// ★ marks the fewest parts within a tenth of the tolerance, else the best.
TEST(DividerRecommendation, MarksTheFewestPartsWithinATenthOfTheTolerance)
{
    const struct {
        const char* name;
        const char* in;
        const char* out;
        int series;
        int tolerance;  // choice
        const char* recommended;
    } cases[] = {
        // 13 K / 1.5 K is +0.557 %, beyond 0.5 %: three parts, not four's 10^-9.
        {"12 V to 1.2345 V in E24 at ±5 %", "12", "1.2345", 3, 0, "三个"},
        // At ±10 % (E12's own) two parts within 1 % are enough.
        {"the same at ±10 %", "12", "1.2345", 3, 8, "两个"},
        // 0.05 % at ±0.5 %: the two parts' -0.0878 % is not enough, three are exact.
        {"5 V to 3.3 V at ±0.5 %", "5", "3.3", 3, 4, "三个"},
        {"5 V to 3.3 V at ±5 %", "5", "3.3", 3, 0, "两个"},
        // At ±0.05 % none but the exact lines qualify.
        {"5 V to 2.5 V: exact with two", "5", "2.5", 3, 1, "两个"},
    };
    for (const auto& c : cases) {
        DividerRequest request = five_to_three_point_three();
        request.input_voltage = c.in;
        request.output_voltage = c.out;
        request.series = c.series;
        request.tolerance = c.tolerance;
        const DividerReply reply = divider_reply(request);
        ASSERT_TRUE(reply.recommended) << c.name;
        EXPECT_EQ(reply.lines.at(*reply.recommended).label, c.recommended) << c.name;
        EXPECT_TRUE(reply.lines.at(*reply.recommended).text().starts_with("★")) << c.name;
        int stars = 0;
        for (const DividerLine& line : reply.lines)
            stars += line.recommended;
        EXPECT_EQ(stars, 1) << c.name;
    }
    // All exact: one line, the others named.
    DividerRequest half = five_to_three_point_three();
    half.output_voltage = "2.5";
    const DividerReply exact = divider_reply(half);
    EXPECT_EQ(exact.lines.size(), 1u);
    EXPECT_EQ(exact.notes, (std::vector<std::string>{"三个、四个：两个已精确"}));
    // Where nothing is within a tenth, the best of all: E3 at ±20 % asks for 2 %.
    DividerRequest coarse = five_to_three_point_three();
    coarse.series = 0;
    coarse.tolerance = 1;  // ±0.05 %
    coarse.output_voltage = "3.1416";
    const DividerReply rough = divider_reply(coarse);
    ASSERT_TRUE(rough.recommended);
    const auto error = [](const DividerLine& line) {
        return line.error == "精确" ? 0.0 : std::fabs(std::stod(line.error));
    };
    for (std::size_t line = 0; line < rough.lines.size(); ++line) {
        if (line != *rough.recommended) {
            EXPECT_GT(error(rough.lines[line]), error(rough.lines[*rough.recommended])) << rough.text();
        }
    }
    EXPECT_GT(error(rough.lines.at(*rough.recommended)), 0.005) << rough.text();
}

// Bad input: a short line naming the box, and nothing else in the reply.
TEST(DividerReply, RefusesBadInputWithALineNamingTheBox)
{
    using Change = std::function<void(DividerRequest&)>;
    const auto feedback = [](DividerRequest& r) {
        r.mode = DividerMode::FeedbackAcrossR2;
        r.reference_voltage = "0.8";
    };
    const struct {
        const char* name;
        Change change;
        const char* message;
        DividerBox box;
    } cases[] = {
        {"Vin empty", [](DividerRequest& r) { r.input_voltage = ""; }, "请输入输入电压", DividerBox::InputVoltage},
        {"Vin letters", [](DividerRequest& r) { r.input_voltage = "abc"; },
         "无法识别的输入电压：请填电压，如 3.3、500mV、3.3V", DividerBox::InputVoltage},
        {"Vin with a decimal comma", [](DividerRequest& r) { r.input_voltage = "3,3"; }, "输入电压请用小数点，如 3.3",
         DividerBox::InputVoltage},
        {"Vout two points", [](DividerRequest& r) { r.output_voltage = "3.3.3"; },
         "无法识别的输出电压：请填电压，如 3.3、500mV、3.3V", DividerBox::OutputVoltage},
        {"Vout finer than 1 µV", [](DividerRequest& r) { r.output_voltage = "3.3000001"; }, "输出电压最多 6 位小数",
         DividerBox::OutputVoltage},
        {"Vout negative", [](DividerRequest& r) { r.output_voltage = "-1"; }, "输出电压须大于 0 V 且不超过 10000 V",
         DividerBox::OutputVoltage},
        {"Vout zero", [](DividerRequest& r) { r.output_voltage = "0.000"; }, "输出电压须大于 0 V 且不超过 10000 V",
         DividerBox::OutputVoltage},
        {"Vin above 10 kV", [](DividerRequest& r) { r.input_voltage = "10000.000001"; },
         "输入电压须大于 0 V 且不超过 10000 V", DividerBox::InputVoltage},
        {"Vout at Vin", [](DividerRequest& r) { r.output_voltage = "5"; },
         "输出电压等于输入电压：不需要分压，输出直接接输入", DividerBox::OutputVoltage},
        {"Vout above Vin", [](DividerRequest& r) { r.output_voltage = "6"; }, "输出电压须低于输入电压",
         DividerBox::OutputVoltage},
        {"Vout at Vref",
         [&](DividerRequest& r) {
             feedback(r);
             r.output_voltage = "0.8";
         },
         "输出电压等于参考电压：输出直接接反馈脚，不需要分压电阻", DividerBox::OutputVoltage},
        {"Vout below Vref",
         [&](DividerRequest& r) {
             feedback(r);
             r.output_voltage = "0.7";
         },
         "输出电压须高于参考电压", DividerBox::OutputVoltage},
        {"an exponent beyond the range", [](DividerRequest& r) { r.input_voltage = "1e30"; },
         "输入电压须大于 0 V 且不超过 10000 V", DividerBox::InputVoltage},
        {"a limit with a stray letter", [](DividerRequest& r) { r.upper_limit = "1Mx"; },
         "无法识别的总阻值上限：请填阻值，如 4.7、4K7、10k、1MΩ", DividerBox::UpperLimit},
        {"a gain input of letters",
         [](DividerRequest& r) {
             r.mode = DividerMode::InvertingGain;
             r.gain = "10";
             r.input_voltage = "1VV";
         },
         "无法识别的输入电压：请填电压，如 3.3、500mV、3.3V", DividerBox::InputVoltage},
        {"a negative ratio",
         [](DividerRequest& r) {
             r.mode = DividerMode::Ratio;
             r.ratio = "-2";
         },
         "比值须大于 0 且不超过 100000000", DividerBox::Ratio},
        {"a negative non-inverting gain",
         [](DividerRequest& r) {
             r.mode = DividerMode::NonInvertingGain;
             r.gain = "-2";
         },
         "增益须大于 0 且不超过 100000000", DividerBox::Gain},
        {"Vref empty",
         [&](DividerRequest& r) {
             feedback(r);
             r.reference_voltage = " ";
         },
         "请输入参考电压", DividerBox::ReferenceVoltage},
        {"pin current negative",
         [&](DividerRequest& r) {
             feedback(r);
             r.pin_current = "-1";
         },
         "引脚电流须在 0 到 1000 µA 之间", DividerBox::PinCurrent},
        {"pin current above 1 mA",
         [&](DividerRequest& r) {
             feedback(r);
             r.pin_current = "1000.001";
         },
         "引脚电流须在 0 到 1000 µA 之间", DividerBox::PinCurrent},
        {"pin current finer than 1 nA",
         [&](DividerRequest& r) {
             feedback(r);
             r.pin_current = "0.0001";
         },
         "引脚电流最多 3 位小数", DividerBox::PinCurrent},
        {"reference tolerance 100 %",
         [&](DividerRequest& r) {
             feedback(r);
             r.reference_tolerance = "100";
         },
         "参考电压误差须不小于 0% 且小于 100%", DividerBox::ReferenceTolerance},
        {"non-inverting gain below 1",
         [](DividerRequest& r) {
             r.mode = DividerMode::NonInvertingGain;
             r.gain = "0.5";
         },
         "同相增益不能低于 1", DividerBox::Gain},
        {"non-inverting gain 1: a follower",
         [](DividerRequest& r) {
             r.mode = DividerMode::NonInvertingGain;
             r.gain = "1";
         },
         "增益为 1：电压跟随器，输出直接接反相输入，不需要电阻", DividerBox::Gain},
        {"ADJ minimum load 0",
         [](DividerRequest& r) {
             r.mode = DividerMode::FeedbackAcrossR1;
             r.reference_voltage = "1.25";
             r.minimum_load = "0";
         },
         "最小负载电流须大于 0 mA 且不超过 1000 mA", DividerBox::MinimumLoad},
        {"inverting gain 0",
         [](DividerRequest& r) {
             r.mode = DividerMode::InvertingGain;
             r.gain = "0";
         },
         "增益须大于 0 且不超过 100000000", DividerBox::Gain},
        {"ratio above 10^8",
         [](DividerRequest& r) {
             r.mode = DividerMode::Ratio;
             r.ratio = "100000000.000000001";
         },
         "比值须大于 0 且不超过 100000000", DividerBox::Ratio},
        {"ratio beyond the legs",
         [](DividerRequest& r) {
             r.mode = DividerMode::Ratio;
             r.ratio = "40000001";
         },
         "比值超出电阻能组成的范围", DividerBox::Ratio},
        {"ratio below the legs",
         [](DividerRequest& r) {
             r.mode = DividerMode::Ratio;
             r.ratio = "0.000000024";
         },
         "比值超出电阻能组成的范围", DividerBox::Ratio},
        {"Vout a hair above 0",
         [](DividerRequest& r) {
             r.input_voltage = "1000";
             r.output_voltage = "0.00001";
         },
         "输出电压超出电阻能组成的范围", DividerBox::OutputVoltage},
        {"lower limit above upper", [](DividerRequest& r) { r.lower_limit = "2M"; }, "总阻值下限不能高于上限",
         DividerBox::LowerLimit},
        {"lower limit beyond 40 MΩ",
         [](DividerRequest& r) {
             r.lower_limit = "50M";
             r.upper_limit = "100M";
         },
         "总阻值下限超出电阻能组成的范围", DividerBox::LowerLimit},
        {"upper limit below 1 Ω",
         [](DividerRequest& r) {
             r.lower_limit = "0.1";
             r.upper_limit = "R5";
         },
         "总阻值上限低于电阻能组成的最小值", DividerBox::UpperLimit},
        {"lower limit half a code", [](DividerRequest& r) { r.lower_limit = "4K7K"; },
         "无法识别的总阻值下限：请填阻值，如 4.7、4K7、10k、1MΩ", DividerBox::LowerLimit},
        {"upper limit finer than 0.01 Ω", [](DividerRequest& r) { r.upper_limit = "1.000005K"; },
         "总阻值上限最多 2 位小数", DividerBox::UpperLimit},
    };
    for (const auto& c : cases) {
        DividerRequest request = five_to_three_point_three();
        c.change(request);
        const DividerReply reply = divider_reply(request);
        EXPECT_EQ(reply.message, c.message) << c.name;
        EXPECT_EQ(reply.box, c.box) << c.name;
        EXPECT_EQ(reply.text(), c.message) << c.name;
        EXPECT_FALSE(reply.recommended) << c.name;
        EXPECT_TRUE(reply.lines.empty()) << c.name;
        EXPECT_TRUE(reply.notes.empty()) << c.name;
    }
}

// A mode reads only its own boxes: what the others hold does not matter.
TEST(DividerReply, IgnoresTheBoxesItsModeDoesNotUse)
{
    DividerRequest request = five_to_three_point_three();
    request.reference_voltage = "x";
    request.gain = "-";
    request.ratio = "";
    request.pin_current = "?";
    EXPECT_TRUE(divider_reply(request).answered());
    for (const DividerModeChoice& choice : divider_modes) {
        EXPECT_TRUE(uses_box(choice.mode, DividerBox::LowerLimit));
        EXPECT_EQ(uses_box(choice.mode, DividerBox::UpperLimit), choice.mode != DividerMode::FeedbackAcrossR1);
    }
    EXPECT_FALSE(uses_box(DividerMode::Ratio, DividerBox::OutputVoltage));
    EXPECT_TRUE(uses_box(DividerMode::FeedbackAcrossR1, DividerBox::PinCurrent));
    EXPECT_FALSE(uses_box(DividerMode::Divider, DividerBox::ReferenceTolerance));
    EXPECT_FALSE(uses_box(DividerMode::FeedbackAcrossR1, DividerBox::UpperLimit));
    EXPECT_TRUE(uses_box(DividerMode::FeedbackAcrossR1, DividerBox::MinimumLoad));
    EXPECT_TRUE(uses_box(DividerMode::InvertingGain, DividerBox::InputVoltage));
}

// 反相增益's sign is the circuit's: -10 is read as 10. A gain's input
// voltage is optional and only adds the currents.
TEST(DividerReply, ReadsAnInvertingGainsMagnitude)
{
    DividerRequest request;
    request.mode = DividerMode::InvertingGain;
    request.gain = "10";
    const std::string positive = divider_reply(request).text();
    for (const char* negative : {"-10", "－１０", "\u221210"}) {
        request.gain = negative;
        EXPECT_EQ(divider_reply(request).text(), positive) << negative;
    }
    EXPECT_TRUE(divider_reply(request).lines.at(0).currents.empty());
    request.input_voltage = "1";
    EXPECT_FALSE(divider_reply(request).lines.at(0).currents.empty());
}

TEST(DividerChoices, TolerancesAreTheSeriesUsualOneOrABands)
{
    const struct {
        int series;
        int choice;
        int tolerance;
        const char* text;
    } cases[] = {
        {0, 0, 2000, "系列常用（±20%）"},
        {2, 0, 1000, "系列常用（±10%）"},
        {3, 0, 500, "系列常用（±5%）"},
        {4, 0, 200, "系列常用（±2%）"},
        {5, 0, 100, "系列常用（±1%）"},
        {6, 0, 50, "系列常用（±0.5%）"},
        {7, 0, 100, "系列常用（±1%）"},
        {3, 1, 5, "±0.05%"},
        {3, 3, 25, "±0.25%"},
        {6, 8, 1000, "±10%"},
        {8, 0, 500, "元件盒按 ±5%"},
        {8, 2, 10, "±0.1%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chosen_tolerance(c.series, c.choice), c.tolerance) << c.series << " " << c.choice;
        EXPECT_EQ(tolerance_choice_text(c.series, c.choice), c.text) << c.series << " " << c.choice;
    }
    EXPECT_EQ(divider_series_names.at(std::size_t(default_divider_series)), "E24");
}

// From a 元件盒: only its values, within their quantities; values the search
// cannot hold named in a note, and counts that the quantities leave without
// a divider; a box with nothing to use says so.
TEST(DividerReply, FromABoxUsesOnlyItsValuesWithinTheirQuantities)
{
    DividerRequest request;
    request.input_voltage = "10";
    request.output_voltage = "5";
    request.series = int(divider_series_names.size());
    request.box = StockChoice{"样品", {{50, std::nullopt}, {470000, 1}, {1000000, 2}, {2'200'000'000, 1}}};
    const DividerReply reply = divider_reply(request);
    ASSERT_TRUE(reply.answered()) << reply.message;
    ASSERT_EQ(reply.lines.size(), 1u);
    EXPECT_EQ(reply.lines[0].text().substr(0, nb("★两个：R1 = 10_KΩ，R2 = 10_KΩ；输出 5_V，精确").size()),
              nb("★两个：R1 = 10_KΩ，R2 = 10_KΩ；输出 5_V，精确"));
    EXPECT_EQ(reply.notes, (std::vector<std::string>{
                               "三个：两个已精确",
                               "四个：总阻值限值内、元件盒的数量下没有合适的组合",  // three parts in the box
                               std::string(box_beyond_divider_message) + "0.5\u00A0Ω、22\u00A0MΩ",
                           }));
    EXPECT_EQ(reply.tolerance, box_tolerance);

    request.box->values = {{470000, 1}, {1000000, 1}};
    const DividerReply two_parts = divider_reply(request);
    ASSERT_TRUE(two_parts.answered()) << two_parts.message;
    EXPECT_EQ(two_parts.lines.size(), 1u);
    // 4.7 K over 10 K is 6.8 % off: ★ on it, and why.
    EXPECT_EQ(two_parts.notes, (std::vector<std::string>{"三个、四个：总阻值限值内、元件盒的数量下没有合适的组合",
                                                         "★ 标在误差最小的答案上：没有误差在 ±0.5% 以内"
                                                         "（电阻误差的十分之一）的答案"}));

    request.box->values = {{1000000, 0}, {2'200'000'000, 1}};
    EXPECT_EQ(divider_reply(request).message, nothing_in_stock_message);
}

// Each part of a leg of two takes its own power, and 额定功率 applies to each
// part: the same current through parts in series, the same voltage across
// parts in parallel. Worked by hand.
TEST(DividerLoads, EachPartTakesItsOwnPower)
{
    const auto drive = [](double in) { return LegDrive{in, 0, 0}; };
    const struct {
        const char* name;
        Divider divider;
        double volts;
        std::vector<double> r1, r2;  // W, each part
    } cases[] = {
        // 24 V over 500 Ω + 500 Ω: 24 mA; 300 Ω takes 172.8 mW, 200 Ω 115.2 mW.
        {"series leg",
         {{Joint::Series, {30'000, 20'000}}, {Joint::Single, {50'000, 0}}},
         24,
         {0.1728, 0.1152},
         {0.288}},
        // 12 V over 1 K ∥ 1 K (500 Ω) and 500 Ω: 6 V across each 1 K, 36 mW each.
        {"parallel leg",
         {{Joint::Single, {50'000, 0}}, {Joint::Parallel, {100'000, 100'000}}},
         12,
         {0.072},
         {0.036, 0.036}},
        // 3 K ∥ 6 K is 2 K: 10 V over 2 K + 2 K, 5 V across both: 8.333 mW and 4.1667 mW.
        {"unequal parallel parts",
         {{Joint::Parallel, {600'000, 300'000}}, {Joint::Single, {200'000, 0}}},
         10,
         {25.0 / 6000, 25.0 / 3000},
         {0.0125}},
    };
    for (const auto& c : cases) {
        const std::optional<PartLoads> loads = part_loads(DividerMode::Divider, drive(c.volts), c.divider);
        ASSERT_TRUE(loads) << c.name;
        for (std::size_t leg = 0; leg < 2; ++leg) {
            const std::vector<double>& expected = leg == 0 ? c.r1 : c.r2;
            ASSERT_EQ(loads->powers[leg].size(), expected.size()) << c.name;
            for (std::size_t part = 0; part < expected.size(); ++part)
                EXPECT_NEAR(loads->powers[leg][part], expected[part], 1e-12) << c.name << " leg " << leg;
        }
    }
}

// 24 V to 12 V within 1 K – 1 K at 1/4 W: legs of 300 Ω + 200 Ω carry
// 288 mW each, but their parts 172.8 mW and 115.2 mW, each within the
// rating: no warning, and ★ there. At 1/8 W each 300 Ω alone is above it,
// and is named.
TEST(DividerLoads, TheRatingAppliesToEachPart)
{
    DividerRequest request = rated_divider("24", "12", "1K", "1K", 3);  // 1/4 W
    const auto line_with = [](const DividerReply& reply, const std::string& r1) -> const DividerLine* {
        for (const DividerLine& line : reply.lines)
            if (line.r1.starts_with(r1))
                return &line;
        return nullptr;
    };
    const DividerReply quarter = divider_reply(request);
    ASSERT_TRUE(quarter.answered()) << quarter.message;
    const DividerLine* series = line_with(quarter, nb("300_Ω + 200_Ω"));
    ASSERT_NE(series, nullptr) << quarter.text();
    EXPECT_EQ(series->powers, nb("P1 = 172.8_mW + 115.2_mW，P2 = 172.8_mW + 115.2_mW")) << quarter.text();
    EXPECT_EQ(series->warning, "");
    EXPECT_TRUE(series->recommended);
    request.power_rating = 2;  // 1/8 W
    const DividerReply eighth = divider_reply(request);
    series = line_with(eighth, nb("300_Ω + 200_Ω"));
    ASSERT_NE(series, nullptr) << eighth.text();
    EXPECT_EQ(series->warning, nb("R1 的 300_Ω 超过额定功率 1/8_W，R2 的 300_Ω 超过额定功率 1/8_W"));
}

// ★ with a power limit: 12 V to 3.3 V in E24 within 1 Ω – 1 MΩ at 1/4 W.
// The best two parts, 240 Ω / 91 Ω, put 315 mW in the 240 Ω: ★ goes to the
// fewest parts within a tenth of ±5 % whose every part stays within 1/4 W.
// Where every close line burns, ★ stands on the best, and a line says why.
TEST(DividerRecommendation, PassesOverAnswersWhosePartsBurn)
{
    DividerRequest request = rated_divider("12", "3.3", "1", "1M", 3);  // 1/4 W
    const DividerReply reply = divider_reply(request);
    ASSERT_TRUE(reply.recommended) << reply.text();
    const DividerLine& two = reply.lines.at(0);
    EXPECT_EQ(two.r1 + " / " + two.r2, nb("240_Ω / 91_Ω"));
    EXPECT_TRUE(two.over_rating);
    EXPECT_FALSE(two.recommended);
    const DividerLine& star = reply.lines.at(*reply.recommended);
    EXPECT_FALSE(star.over_rating) << reply.text();
    EXPECT_EQ(star.warning, "") << reply.text();
    EXPECT_LE(std::fabs(relative_error(star.divider, read_divider_request(request).goal)), 0.0005) << reply.text();
    EXPECT_EQ(std::count_if(reply.notes.begin(), reply.notes.end(),
                            [](const std::string& note) { return note.starts_with("★"); }),
              0)
        << reply.text();

    // 24 V to 5 V within 100 – 200 Ω: every line burns at 1/16 W.
    request = rated_divider("24", "5", "100", "200", 0);
    const DividerReply hot = divider_reply(request);
    ASSERT_TRUE(hot.recommended) << hot.text();
    std::size_t best = 0;
    for (std::size_t line = 0; line < hot.lines.size(); ++line) {
        EXPECT_TRUE(hot.lines[line].over_rating) << hot.lines[line].text();
        if (better(hot.lines[line].divider, hot.lines[best].divider, read_divider_request(request).goal))
            best = line;
    }
    EXPECT_EQ(*hot.recommended, best);
    EXPECT_EQ(hot.notes.back(), "★ 标在误差最小的答案上：误差在 ±0.5% 以内的答案都不合用：有电阻超过额定功率")
        << hot.text();
}

// The supply's tolerance and the load count in every answer and in the
// worst case, worked by hand: 10 V to 5 V in E24 is 16 K / 16 K; 100 K
// across R2 makes it 13.7931 K, and the output 4.62963 V, 7.41 % low: more
// than the parts' ±5 %, said on the line. At the corners (parts ±5 %, Vin
// ±2 %): 9.8 V × 13.1944 K / 29.9944 K and 10.2 V × 14.3836 K / 29.5836 K.
// A current load: 5 V less 100 µA through 8 K. A gain's output from its
// input within ±1 %.
TEST(DividerLoads, TheSupplyAndTheLoadCountInTheWorstCase)
{
    const struct {
        const char* name;
        DividerRequest request;
        std::string loaded, warning, worst_case;  // worst_case: its opening, to the powers
    } rows[] = {
        {"a divider loaded by 100 K, Vin ±2 %", loaded_divider("100K", "2"), nb("带负载 4.62963_V，-7.41%"),
         "负载使输出变化 -7.41%，超过电阻误差 ±5%",
         nb("最坏情况（电阻 ±5%，输入 ±2%，负载 100_KΩ）：4.31098_V … 4.95925_V；")},
        {"a divider drawing 100 µA", loaded_divider("0.1mA", ""), nb("带负载 4.2_V，-16%"),
         "负载使输出变化 -16%，超过电阻误差 ±5%", nb("最坏情况（电阻 ±5%，负载 100_µA）：3.952_V … 4.452_V；")},
        // 1 GΩ across 15.2 K and 16.8 K: 15.19977 K and 16.79972 K.
        {"a light load within the tolerance", loaded_divider("1G", ""), nb("带负载 4.99996_V，-0.0008%"), "",
         nb("最坏情况（电阻 ±5%，负载 1_GΩ）：4.74996_V … 5.24996_V；")},
        {"a gain of 11 from 0.1 V ±1 %",
         [] {
             DividerRequest r;
             r.mode = DividerMode::NonInvertingGain;
             r.gain = "11";
             r.input_voltage = "0.1";
             r.input_tolerance = "1";
             return r;
         }(),
         "", "", nb("最坏情况（电阻 ±5%，输入 ±1%）：10.0476 … 12.0526，输出 994.714_mV … 1.21732_V；")},
    };
    for (const auto& row : rows) {
        const DividerReply reply = divider_reply(row.request);
        ASSERT_TRUE(reply.answered()) << row.name << ": " << reply.message;
        const DividerLine& line = reply.lines.at(0);
        EXPECT_EQ(line.loaded, row.loaded) << row.name;
        EXPECT_EQ(line.warning, row.warning) << row.name;
        EXPECT_EQ(line.load_moves, !row.warning.empty()) << row.name;
        EXPECT_TRUE(line.worst_case.starts_with(row.worst_case)) << row.name << ": " << line.worst_case;
        if (!row.loaded.empty()) {
            EXPECT_NE(line.text().find(row.loaded), std::string::npos) << row.name;
        }
    }
}

// In ADJ a load's own current counts toward the minimum load: R1 carries
// only the rest, so R1 + R2 may be larger; a load that takes it all lifts
// the bound.
TEST(DividerLoads, TheLoadCountsTowardTheMinimumLoad)
{
    DividerRequest request;
    request.mode = DividerMode::FeedbackAcrossR1;
    request.reference_voltage = "1.25";
    request.output_voltage = "5";
    request.lower_limit = "100";
    request.minimum_load = "10";
    const struct {
        const char* load;
        std::string question_end, note;
    } rows[] = {
        {"", nb("100_Ω–500_Ω"), nb("最小负载电流 10_mA：R1 上的电流 Vref/R1 须不低于它，故 R1 + R2 不超过 500_Ω")},
        // 5 V / 7 mA, in whole centiohms.
        {"3mA", nb("100_Ω–714.28_Ω"),
         nb("最小负载电流 10_mA：负载取走一部分，R1 上的电流 Vref/R1 须补足其余，故 R1 + R2 不超过 714.28_Ω")},
        // 5 V over 500 Ω takes 10 mA.
        {"500", nb("100_Ω–1_GΩ"), nb("最小负载电流 10_mA：负载已取走它，R1 + R2 不受它限制")},
    };
    for (const auto& row : rows) {
        request.load = row.load;
        const DividerReply reply = divider_reply(request);
        ASSERT_TRUE(reply.answered()) << row.load << ": " << reply.message;
        EXPECT_TRUE(reply.question.ends_with(row.question_end)) << row.load << ": " << reply.question;
        EXPECT_NE(std::find(reply.notes.begin(), reply.notes.end(), row.note), reply.notes.end())
            << row.load << ": " << reply.text();
    }
}

// The load and the supply's tolerance refused whole, with a line naming
// the box; the limits take 1 Ω to 1 GΩ with k/K, M and G.
TEST(DividerReply, ReadsTheLoadTheSupplyToleranceAndLimitsUpToAGigohm)
{
    const struct {
        const char* load;
        const char* input_tolerance;
        const char* upper;
        std::optional<DividerBox> box;  // none: answered
    } rows[] = {
        {"2A", "", "1M", std::nullopt},           {"4K7", "0.5", "1G", std::nullopt},
        {"1nA", "", "1000M", std::nullopt},       {"0.5", "", "1M", DividerBox::Load},
        {"2G", "", "1M", DividerBox::Load},       {"20A", "", "1M", DividerBox::Load},
        {"x", "", "1M", DividerBox::Load},        {"", "100", "1M", DividerBox::InputTolerance},
        {"", "", "1.1G", DividerBox::UpperLimit}, {"", "", "1k", std::nullopt},
    };
    for (const auto& row : rows) {
        DividerRequest request = rated_divider("10", "5", "1", row.upper, 2);
        request.load = row.load;
        request.input_tolerance = row.input_tolerance;
        const DividerReply reply = divider_reply(request);
        EXPECT_EQ(reply.box, row.box) << row.load << " " << row.input_tolerance << " " << row.upper << ": "
                                      << reply.message;
        EXPECT_EQ(reply.answered(), !row.box) << row.load;
    }
}

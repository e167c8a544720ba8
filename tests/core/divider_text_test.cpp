#include "core/solvers/divider_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

DividerRequest five_to_three_point_three()
{
    DividerRequest request;
    request.input_voltage = "5";
    request.output_voltage = "3.3";
    return request;
}

}  // namespace

// The page's example: 5 V to 3.3 V from E24 between 1 KΩ and 1 MΩ, typed
// with full-width digits as a Chinese input method types them.
TEST(DividerReply, AnswersADividerWithThreeLinesTheWorstCaseAndTheDrawing)
{
    DividerRequest request = five_to_three_point_three();
    request.input_voltage = "５";
    request.output_voltage = "３．３";
    const DividerReply reply = divider_reply(request);
    ASSERT_TRUE(reply.answered()) << reply.message;
    EXPECT_EQ(reply.lines[0], "两个：R1 = 4.7 KΩ，R2 = 9.1 KΩ；输出 3.2971 V，-0.0878%，电流 362.319 µA");
    EXPECT_EQ(reply.lines[1],
              "★三个：R1 = 68 KΩ ∥ 20 KΩ（15.4545 KΩ），R2 = 30 KΩ；输出 3.3 V，精确，电流 110 µA");
    EXPECT_EQ(reply.lines[2], "四个：R1 = 24 KΩ ∥ 20 KΩ（10.9091 KΩ），R2 = 180 KΩ ∥ 24 KΩ（21.1765 KΩ）；"
                              "输出 3.3 V，精确，电流 155.833 µA");
    // 5 V × 28.5K / (28.5K + 16.2273K) and 5 V × 31.5K / (31.5K + 14.6818K).
    EXPECT_EQ(reply.worst_case, "最坏情况（电阻 ±5%）：3.18598 V … 3.41043 V");
    ASSERT_TRUE(reply.drawing);
    EXPECT_EQ(reply.drawing->mode, DividerMode::Divider);
    EXPECT_EQ(reply.drawing->tolerance, 500);
    EXPECT_EQ(reply.drawing->divider.r1, (Leg{Joint::Parallel, {6'800'000, 2'000'000}}));
    EXPECT_EQ(reply.drawing->divider.r2, (Leg{Joint::Single, {3'000'000, 0}}));
    EXPECT_EQ(reply.text(), reply.lines[0] + "\n" + reply.lines[1] + "\n" + reply.lines[2] + "\n" + reply.worst_case);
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
    EXPECT_EQ(fed.lines[0], "★两个：R1 = 75 KΩ，R2 = 24 KΩ；输出 3.3 V，精确，电流 33.3333 µA");
    EXPECT_EQ(fed.worst_case, "最坏情况（电阻 ±1%，参考 ±1.5%）：3.20174 V … 3.40076 V");
    EXPECT_EQ(fed.drawing->tolerance, 100);

    DividerRequest gain;
    gain.mode = DividerMode::NonInvertingGain;
    gain.gain = "10";
    gain.series = 2;  // E12
    const DividerReply gained = divider_reply(gain);
    EXPECT_EQ(gained.lines[0], "两个：R1 = 33 KΩ，R2 = 3.9 KΩ；增益 9.46154，-5.38%");
    EXPECT_EQ(gained.worst_case, "最坏情况（电阻 ±10%）：8.36364 … 12");

    DividerRequest tiny = five_to_three_point_three();
    tiny.input_voltage = "12";
    tiny.output_voltage = "0.001";
    // 120K/10 makes the same ratio; 36K + 3 lies nearer the middle, 31.6K.
    EXPECT_EQ(divider_reply(tiny).lines[0], "两个：R1 = 36 KΩ，R2 = 3 Ω；输出 999.917 µV，-0.00833%，电流 333.306 µA");
}

// Limits written as 编辑框1 takes them; a count that nothing within them
// makes says so, and where no count does there is no worst case to draw.
TEST(DividerReply, SaysWhereNothingFitsTheLimits)
{
    DividerRequest request;
    request.mode = DividerMode::Ratio;
    request.ratio = "1";
    request.series = 1;  // E6: two singles total at least 2 Ω
    request.lower_limit = "1R5";
    request.upper_limit = "1.9";
    const DividerReply some = divider_reply(request);
    EXPECT_EQ(some.lines[0], "两个：总阻值限值内没有合适的组合");
    EXPECT_TRUE(some.lines[2].starts_with("★四个：R1 = 4.7 Ω ∥ 1 Ω")) << some.lines[2];
    EXPECT_TRUE(some.drawing);

    request.lower_limit = "1.01";
    request.upper_limit = "1.01";
    const DividerReply none = divider_reply(request);
    ASSERT_TRUE(none.answered());
    EXPECT_EQ(none.lines[2], "四个：总阻值限值内没有合适的组合");
    EXPECT_EQ(none.worst_case, "最坏情况：无");
    EXPECT_FALSE(none.drawing);

    // One total allowed, 4.7 KΩ, however written.
    DividerRequest coded = five_to_three_point_three();
    coded.lower_limit = "４Ｋ７";
    coded.upper_limit = "4.7k";
    DividerRequest plain = five_to_three_point_three();
    plain.lower_limit = "4700";
    plain.upper_limit = "4700.00";
    EXPECT_EQ(divider_reply(coded).text(), divider_reply(plain).text());
    EXPECT_NE(divider_reply(coded).text(), divider_reply(five_to_three_point_three()).text());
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
        {"Vin letters", [](DividerRequest& r) { r.input_voltage = "abc"; }, "无法识别的输入电压", DividerBox::InputVoltage},
        {"Vin exponent", [](DividerRequest& r) { r.input_voltage = "1e3"; }, "无法识别的输入电压", DividerBox::InputVoltage},
        {"Vout two points", [](DividerRequest& r) { r.output_voltage = "3.3.3"; }, "无法识别的输出电压",
         DividerBox::OutputVoltage},
        {"Vout finer than 1 µV", [](DividerRequest& r) { r.output_voltage = "3.3000001"; }, "输出电压最多 6 位小数",
         DividerBox::OutputVoltage},
        {"Vout negative", [](DividerRequest& r) { r.output_voltage = "-1"; }, "输出电压须大于 0 V 且不超过 10000 V",
         DividerBox::OutputVoltage},
        {"Vout zero", [](DividerRequest& r) { r.output_voltage = "0.000"; }, "输出电压须大于 0 V 且不超过 10000 V",
         DividerBox::OutputVoltage},
        {"Vin above 10 kV", [](DividerRequest& r) { r.input_voltage = "10000.000001"; },
         "输入电压须大于 0 V 且不超过 10000 V", DividerBox::InputVoltage},
        {"Vout at Vin", [](DividerRequest& r) { r.output_voltage = "5"; }, "输出电压须低于输入电压",
         DividerBox::OutputVoltage},
        {"Vout above Vin", [](DividerRequest& r) { r.output_voltage = "6"; }, "输出电压须低于输入电压",
         DividerBox::OutputVoltage},
        {"Vout at Vref", [&](DividerRequest& r) { feedback(r); r.output_voltage = "0.8"; }, "输出电压须高于参考电压",
         DividerBox::OutputVoltage},
        {"Vref empty", [&](DividerRequest& r) { feedback(r); r.reference_voltage = " "; }, "请输入参考电压",
         DividerBox::ReferenceVoltage},
        {"pin current negative", [&](DividerRequest& r) { feedback(r); r.pin_current = "-1"; },
         "引脚电流须在 0 到 1000 µA 之间", DividerBox::PinCurrent},
        {"pin current above 1 mA", [&](DividerRequest& r) { feedback(r); r.pin_current = "1000.001"; },
         "引脚电流须在 0 到 1000 µA 之间", DividerBox::PinCurrent},
        {"pin current finer than 1 nA", [&](DividerRequest& r) { feedback(r); r.pin_current = "0.0001"; },
         "引脚电流最多 3 位小数", DividerBox::PinCurrent},
        {"reference tolerance 100 %", [&](DividerRequest& r) { feedback(r); r.reference_tolerance = "100"; },
         "参考电压误差须不小于 0% 且小于 100%", DividerBox::ReferenceTolerance},
        {"non-inverting gain below 1",
         [](DividerRequest& r) { r.mode = DividerMode::NonInvertingGain; r.gain = "0.5"; }, "同相增益不能低于 1",
         DividerBox::Gain},
        {"non-inverting gain 1", [](DividerRequest& r) { r.mode = DividerMode::NonInvertingGain; r.gain = "1"; },
         "增益超出电阻能组成的范围", DividerBox::Gain},
        {"inverting gain 0", [](DividerRequest& r) { r.mode = DividerMode::InvertingGain; r.gain = "0"; },
         "增益须大于 0 且不超过 100000000", DividerBox::Gain},
        {"ratio above 10^8", [](DividerRequest& r) { r.mode = DividerMode::Ratio; r.ratio = "100000000.000000001"; },
         "比值须大于 0 且不超过 100000000", DividerBox::Ratio},
        {"ratio beyond the legs", [](DividerRequest& r) { r.mode = DividerMode::Ratio; r.ratio = "40000001"; },
         "比值超出电阻能组成的范围", DividerBox::Ratio},
        {"ratio below the legs", [](DividerRequest& r) { r.mode = DividerMode::Ratio; r.ratio = "0.000000024"; },
         "比值超出电阻能组成的范围", DividerBox::Ratio},
        {"Vout a hair above 0", [](DividerRequest& r) { r.input_voltage = "1000"; r.output_voltage = "0.00001"; },
         "输出电压超出电阻能组成的范围", DividerBox::OutputVoltage},
        {"lower limit above upper", [](DividerRequest& r) { r.lower_limit = "2M"; }, "总阻值下限不能高于上限",
         DividerBox::LowerLimit},
        {"lower limit beyond 40 MΩ", [](DividerRequest& r) { r.lower_limit = "50M"; r.upper_limit = "100M"; },
         "总阻值下限超出电阻能组成的范围", DividerBox::LowerLimit},
        {"upper limit below 1 Ω", [](DividerRequest& r) { r.lower_limit = "0.1"; r.upper_limit = "R5"; },
         "总阻值上限低于电阻能组成的最小值", DividerBox::UpperLimit},
        {"lower limit half a code", [](DividerRequest& r) { r.lower_limit = "4K7K"; }, "无法识别的总阻值下限",
         DividerBox::LowerLimit},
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
        EXPECT_FALSE(reply.drawing) << c.name;
        EXPECT_EQ(reply.lines, (std::array<std::string, 3>{})) << c.name;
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
        EXPECT_TRUE(uses_box(choice.mode, DividerBox::UpperLimit));
    }
    EXPECT_FALSE(uses_box(DividerMode::Ratio, DividerBox::OutputVoltage));
    EXPECT_TRUE(uses_box(DividerMode::FeedbackAcrossR1, DividerBox::PinCurrent));
    EXPECT_FALSE(uses_box(DividerMode::Divider, DividerBox::ReferenceTolerance));
}

TEST(DividerChoices, TolerancesAreTheSeriesUsualOneOrABands)
{
    const struct { int series; int choice; int tolerance; const char* text; } cases[] = {
        {0, 0, 2000, "系列常用（±20%）"}, {2, 0, 1000, "系列常用（±10%）"}, {3, 0, 500, "系列常用（±5%）"},
        {4, 0, 200, "系列常用（±2%）"},  {5, 0, 100, "系列常用（±1%）"},  {6, 0, 50, "系列常用（±0.5%）"},
        {7, 0, 100, "系列常用（±1%）"},  {3, 1, 5, "±0.05%"},            {3, 3, 25, "±0.25%"},
        {6, 8, 1000, "±10%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chosen_tolerance(c.series, c.choice), c.tolerance) << c.series << " " << c.choice;
        EXPECT_EQ(tolerance_choice_text(c.series, c.choice), c.text) << c.series << " " << c.choice;
    }
    EXPECT_EQ(divider_series_names.at(std::size_t(default_divider_series)), "E24");
}

// Each command on a table of cases: the window's words on stdout, the same
// answer in JSON, and the refusals on stderr with their exit codes.
#include "tests/cli/ran_command.h"

#include "cli/command_input.h"
#include "core/solvers/divider_text.h"
#include "core/solvers/led_resistor.h"
#include "core/solvers/power_rating.h"

#include <gtest/gtest.h>

namespace {

// A case's stdout is compared as a whole, so out holds every line, the last newline included.
struct Answered {
    const char* name;
    std::vector<std::string> args;
    std::string out;
};

// Shared expected lines: all_series is for values found in every series, series_of_4k7 lists the
// series that hold 4.7 KΩ, and held_4k7 is the stock line printed after the series for 4.7 KΩ.
const std::string all_series = "E3、E6、E12、E24、E48、E96、E192";
const std::string series_of_4k7 = "E3、E6、E12、E24、E192";
const std::string held_4k7 = "我的电阻：0603 样品本 2 只、抽屉 30 只\n";

}  // namespace

TEST(Commands, PrintTheWindowsWords)
{
    // Two-digit bands keep 1.234 KΩ only as 1.2 KΩ, so that case prints both values, the series of
    // 1.2 KΩ and no box. With --unit K, combine reads 4.3 as 4.3 KΩ. Leaving out 3.3 KΩ turns the
    // best pair into 3.9 KΩ + 390 Ω = 4.29 KΩ, −0.233%. From the box, 3.3 KΩ + (3.3 KΩ ∥ 3.3 KΩ ∥
    // 3.3 KΩ) = 3.3 + 1.1 = 4.4 KΩ, +2.33%.
    const Answered cases[] = {
        {"read: Chinese names",
         {"read", "黄", "紫", "红", "金"},
         "色环：4.7 KΩ ±5%\n范围：4.465 ~ 4.935 KΩ\n标准系列：" + series_of_4k7 + "\n" + held_4k7},
        {"read: full Chinese names, English, digits alike",
         {"read", "黄色", "violet", "2", "gold"},
         "色环：4.7 KΩ ±5%\n范围：4.465 ~ 4.935 KΩ\n标准系列：" + series_of_4k7 + "\n" + held_4k7},
        {"read: three bands keep the window's gold tolerance band",
         {"read", "4", "7", "2"},
         "色环：4.7 KΩ ±5%\n范围：4.465 ~ 4.935 KΩ\n标准系列：" + series_of_4k7 + "\n" + held_4k7},
        {"read: six bands tell the coefficient",
         {"read", "brown", "black", "black", "brown", "brown", "red"},
         "色环：1 KΩ ±1%\n温度系数：50 ppm/K\n范围：0.99 ~ 1.01 KΩ\n标准系列：" + all_series +
             "\n我的电阻：0603 样品本 100 只\n"},
        {"read: --unit chooses 组合框2",
         {"read", "黄", "紫", "红", "金", "--unit", "Ω"},
         "色环：4700 Ω ±5%\n范围：4465 ~ 4935 Ω\n标准系列：" + series_of_4k7 + "\n" + held_4k7},
        {"bands: 5 bands with 1 %",
         {"bands", "4K7", "--bands", "5", "--tolerance", "1"},
         "5色环：黄色、紫色、黑色、棕色、棕色\n色环：4.7 KΩ ±1%\n范围：4.653 ~ 4.747 KΩ\n标准系列：" + series_of_4k7 +
             "\n" + held_4k7},
        {"bands: digits cut, both values told",
         {"bands", "1.234K"},
         "4色环：棕色、红色、红色、金色\n色环：1.2 KΩ ±5%\n范围：1.14 ~ 1.26 KΩ\n输入 1.234 KΩ，色环只能表示 1.2 "
         "KΩ\n标准系列：E12、E24、E192\n我的电阻：没有元件盒存有此阻值\n"},
        {"bands: 6 bands with a coefficient",
         {"bands", "4K7", "--bands", "6", "--tempco", "50", "--tolerance", "1"},
         "6色环：黄色、紫色、黑色、棕色、棕色、红色\n色环：4.7 KΩ ±1%\n温度系数：50 ppm/K\n范围：4.653 ~ 4.747 "
         "KΩ\n标准系列：" +
             series_of_4k7 + "\n" + held_4k7},
        {"chip: an ambiguous marking, both readings",
         {"chip", "10R"},
         "① 10 Ω ±5%（三位码，R 作小数点）\n　 标准系列 " + all_series +
             "\n② 1.24 Ω ±1%（EIA-96：10 = 124，R = ×0.01）\n　 标准系列 E96、E192\n①更常见：数字后的 R "
             "多是小数点，EIA-96 的 ×0.01 多印作 Y\n"},
        {"chip: a value, its markings",
         {"chip", "4K99"},
         "4.99 KΩ 的贴片标记：\n三位码：无，有效数字多于两位\n四位码：4991\nEIA-96：68B\n"},
        {"combine: in the unit given, as 阻值组合 copies it",
         {"combine", "4.3", "--unit", "K", "--series", "E12"},
         "目标 4.3\u00A0KΩ · E12\n一个：3.9\u00A0KΩ，-9.3%\n★两个串联：3.3\u00A0KΩ + 1\u00A0KΩ = 4.3\u00A0KΩ，精确\n"
         "两个并联：47\u00A0KΩ ∥ 4.7\u00A0KΩ = 4.27273\u00A0KΩ，-0.634%\n"
         "三个：1.8\u00A0KΩ + 1.5\u00A0KΩ + 1\u00A0KΩ = 4.3\u00A0KΩ，精确\n"
         "四个：1.5\u00A0KΩ + 1.5\u00A0KΩ + 1.2\u00A0KΩ + 100\u00A0Ω = 4.3\u00A0KΩ，精确\n"},
        {"combine: at most two parts, one value left out",
         {"combine", "4K3", "--series", "E12", "--parts", "2", "--leave-out", "3K3"},
         "目标 4.3\u00A0KΩ · E12 · 不用 3.3\u00A0KΩ\n一个：3.9\u00A0KΩ，-9.3%\n"
         "★两个串联：3.9\u00A0KΩ + 390\u00A0Ω = 4.29\u00A0KΩ，-0.233%\n"
         "两个并联：47\u00A0KΩ ∥ 4.7\u00A0KΩ = 4.27273\u00A0KΩ，-0.634%\n"},
        {"combine: from a 元件盒 within its quantities",
         {"combine", "4K3", "--box", "0603 样品本", "--leave-out", "1K"},
         "目标 4.3\u00A0KΩ · 我的：0603 样品本 · 不用 1\u00A0KΩ\n一个：4.7\u00A0KΩ，+9.3%\n"
         "两个串联：4.7\u00A0KΩ + 100\u00A0Ω = 4.8\u00A0KΩ，+11.6%\n"
         "两个并联：10\u00A0KΩ ∥ 10\u00A0KΩ = 5\u00A0KΩ，+16.3%\n"
         "三个：10\u00A0KΩ ∥ (4.7\u00A0KΩ + 3.3\u00A0KΩ) = 4.44444\u00A0KΩ，+3.36%\n"
         "★四个：3.3\u00A0KΩ + (3.3\u00A0KΩ ∥ 3.3\u00A0KΩ ∥ 3.3\u00A0KΩ) = 4.4\u00A0KΩ，+2.33%\n"},
        {"boxes: the names, one a line", {"boxes"}, "0603 样品本\n抽屉\n"},
    };
    // Each case must succeed with exit command_done, exactly the expected stdout, and nothing on
    // stderr.
    for (const Answered& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.code, command_done);
        EXPECT_EQ(ran.out, c.out);
        EXPECT_EQ(ran.err, "");
    }
}

// The words of 分压, LED 限流 and 功率与封装 are their pages': the command
// prints the question and the text of the reply its options ask for.
TEST(Commands, ToolsPrintTheirPagesReply)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string question;
        std::string text;
    };
    // The expected words come from calling the core solvers directly, so the command is held to
    // whatever the page's reply says rather than to fixed strings. Each helper first expects the
    // request to be answered.
    const auto divided = [](const DividerRequest& request) {
        const DividerReply reply = divider_reply(request);
        EXPECT_TRUE(reply.answered()) << reply.message;
        return std::pair(reply.question, reply.text());
    };
    const auto lit = [](const LedRequest& request) {
        const LedReply reply = led_reply(request);
        EXPECT_TRUE(reply.answered()) << reply.refusal;
        return std::pair(reply.question, reply.text());
    };
    const auto rated = [](const PowerRequest& request) {
        const PowerReply reply = power_reply(request);
        EXPECT_TRUE(reply.answered()) << reply.refusal;
        return std::pair(reply.question, reply.text());
    };
    // These requests stand for the command lines in args below. series, tolerance and power_rating
    // are numbers for the choices their comments name, which the command line gives by name (E96,
    // 1%, 1/4).
    DividerRequest divider;
    divider.input_voltage = "12";
    divider.output_voltage = "5";
    DividerRequest feedback;
    feedback.mode = DividerMode::FeedbackAcrossR2;
    feedback.output_voltage = "3.3";
    feedback.reference_voltage = "0.8";
    feedback.series = 5;  // E96
    feedback.lower_limit = "10K";
    feedback.upper_limit = "100K";
    feedback.tolerance = 5;     // ±1 %
    feedback.power_rating = 3;  // 1/4 W
    DividerRequest gain;
    gain.mode = DividerMode::NonInvertingGain;
    gain.gain = "11";
    LedRequest three_leds;
    three_leds.supply = "12";
    three_leds.forward = "2";
    three_leds.current = "20";
    three_leds.in_series = "3";
    // Copies the three-LED request and changes it to one LED on 5 V with tolerances and a box. The
    // StockChoice lists the values and counts of the box that --box "0603 样品本" names, so both
    // sides search the same stock.
    LedRequest from_a_box = three_leds;
    from_a_box.supply = "5";
    from_a_box.in_series = "1";
    from_a_box.supply_tolerance = "5";
    from_a_box.forward_spread = "0.1";
    from_a_box.box = StockChoice{"0603 样品本", {{10000, 20}, {100000, 100}, {330000, 10}, {470000, 2}, {1000000, 50}}};
    from_a_box.rating = 2;  // 1/8 W
    // answers[i] belongs to args[i]. The power requests give 25 for the ambient that the first
    // power command leaves out, and an empty field for the current it does not give.
    const std::pair<std::string, std::string> answers[] = {
        divided(divider),
        divided(feedback),
        divided(gain),
        lit(three_leds),
        lit(from_a_box),
        rated({"4K7", "12", "", "25"}),
        rated({"10", "", "500", "100"}),
    };
    // --mode=gain and --gain=11 check the option=value form beside the separate-word form.
    const std::vector<std::string> args[] = {
        {"divide", "--in", "12", "--out", "5"},
        {"divide", "--mode", "fb", "--out", "3.3", "--ref", "0.8", "--series", "E96", "--limits", "10K..100K",
         "--tolerance", "1%", "--power", "1/4"},
        {"divide", "--mode=gain", "--gain=11"},
        {"led", "--supply", "12", "--forward", "2", "--current", "20", "--in-series", "3"},
        {"led", "--supply", "5", "--forward", "2", "--current", "20", "--supply-tolerance", "5", "--spread", "0.1",
         "--box", "0603 样品本", "--rating", "1/8W"},
        {"power", "4K7", "--voltage", "12"},
        {"power", "10", "--current", "500", "--ambient", "100"},
    };
    // Fails the build if a case is added to one array and not the other, which would pair answers
    // with the wrong commands.
    static_assert(std::size(answers) == std::size(args));
    for (std::size_t i = 0; i < std::size(args); ++i) {
        SCOPED_TRACE(args[i].front() + " case " + std::to_string(i));
        const Ran ran = run(args[i]);
        EXPECT_EQ(ran.code, command_done);
        // A tool command prints its question line, then the reply's text, each ending with a
        // newline.
        EXPECT_EQ(ran.out, answers[i].first + "\n" + answers[i].second + "\n");
        EXPECT_EQ(ran.err, "");
    }
}

// As in the bom JSON test, only lines that must appear are checked. The output must open as an
// object or, for boxes, as an array.
TEST(Commands, JsonHoldsTheAnswer)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> holds;  // lines of the JSON text
    };
    const Case cases[] = {
        {"read",
         {"read", "黄", "紫", "红", "金", "--json"},
         {R"("bands": [)", R"(    "黄色",)", R"("ohms": 4700,)", R"("tolerance_percent": 5,)",
          R"("lowest_ohms": 4465,)", R"("highest_ohms": 4935,)", R"(    "E192")", R"(    "色环：4.7 KΩ ±5%",)"}},
        {"bands",
         {"bands", "4K7", "--bands", "6", "--tempco", "50", "--json"},
         {R"(    "红色")", R"("ohms": 4700,)", R"("typed_ohms": 4700,)", R"(    "温度系数：50 ppm/K",)"}},
        {"chip: both readings",
         {"chip", "10R", "--json"},
         {R"("marking": "10R",)", R"("form": "三位码",)", R"("ohms": 10,)", R"("form": "EIA-96",)", R"("ohms": 1.24,)",
          R"("why_first": "数字后的 R 多是小数点，EIA-96 的 ×0.01 多印作 Y",)"}},
        {"chip: markings of a value",
         {"chip", "4K99", "--json"},
         {R"("ohms": 4990,)", R"("code": "4991")", R"("code": "",)", R"("why_not": "有效数字多于两位")",
          R"("code": "68B")"}},
        {"combine",
         {"combine", "4K3", "--series", "E12", "--json"},
         {R"("question": "目标 4.3 KΩ · E12",)", R"("label": "两个串联",)", R"("recommended": true,)",
          R"("parts": "3.3 KΩ + 1 KΩ",)", R"("made": "4.3 KΩ",)", R"("error": "精确",)", R"("note": "")"}},
        {"divide",
         {"divide", "--in", "12", "--out", "5", "--json"},
         {R"("question": "分压 12 V → 5 V · E24 · 1 KΩ–1 MΩ",)", R"("label": "三个",)", R"("recommended": true,)",
          R"("worst_case": "最坏情况（电阻 ±5%）)"}},
        {"led",
         {"led", "--supply", "12", "--forward", "2", "--current", "20", "--in-series", "3", "--json"},
         {R"("question": "LED 限流 12 V · 3 × 2 V · 20 mA · E24 · 1/4 W",)", R"("resistance": "300 Ω",)",
          R"("rating": "1/4 W",)"}},
        {"power",
         {"power", "4K7", "--voltage", "12", "--json"},
         {R"("question": "功率 4.7 KΩ · 12 V · 25 °C",)", R"("package": "★0201",)", R"("safe": true,)",
          R"("recommended": true)"}},
        {"boxes", {"boxes", "--json"}, {R"(  "0603 样品本",)", R"(  "抽屉")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.code, command_done);
        EXPECT_EQ(ran.err, "");
        // The answers' no-break spaces stand in the JSON as they are.
        std::string out = ran.out;
        // Each pass finds the first remaining no-break space and replaces its two UTF-8 bytes with
        // a space, so the expected lines can be written with plain spaces. The loop ends when none
        // is left.
        for (std::size_t at; (at = out.find("\u00A0")) != std::string::npos;)
            out.replace(at, std::string("\u00A0").size(), " ");
        EXPECT_TRUE(out.starts_with("{\n") || out.starts_with("[\n")) << out;
        for (const std::string& line : c.holds)
            EXPECT_NE(out.find(line), std::string::npos) << "missing " << line << " in\n" << out;
    }
}

// Refused input exits with input_refused, unlike the usage errors of the command line test. The
// power messages are compared through neither_given_message and both_given_message, so their
// wording is set in one place.
TEST(Commands, RefuseInputOnStderrWithExitOne)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"read: a word that is no colour",
         {"read", "黄", "粉", "红", "金"},
         "无法识别的颜色“粉”：可写 黄、黄色、yellow 或数字 0 到 9\n"},
        {"read: a colour the first band does not take",
         {"read", "黑", "紫", "红", "金"},
         "第一环：黑色不能作首位数字，读不出阻值\n"},
        {"bands: a value the 4-band resistor cannot hold", {"bands", "0.01"}, "非法数值，请重新输入\n"},
        {"bands: a tolerance without a colour",
         {"bands", "4K7", "--tolerance", "3"},
         "误差数值输入错误，请重新输入！ 提示： 误差数值只有 “0.05，0.1，0.25，0.5，1，2，5，10” 8种！\n"},
        {"bands: a coefficient on 4 bands",
         {"bands", "4K7", "--tempco", "50"},
         "只有 6 色环电阻有温度系数环：请加 --bands 6\n"},
        {"chip: neither marking nor value",
         {"chip", "xyz"},
         "无法识别“XYZ”。可识别：三位码 472、4R7，四位码 4702、1R00，EIA-96 码 01C，跳线 0、000，毫欧 5L00\n"},
        {"combine: a target that is no value",
         {"combine", "abc"},
         "无法识别的目标阻值：请填阻值，如 4.7、4K7、10k、1MΩ\n"},
        {"combine: a series that is none",
         {"combine", "4K3", "--series", "E13"},
         "--series 的值“E13”无法识别：E3、E6、E12、E24、E48、E96 或 E192\n"},
        {"combine: a box that is none", {"combine", "4K3", "--box", "没有"}, "我的电阻中没有名为“没有”的元件盒\n"},
        {"combine: both a series and a box",
         {"combine", "4K3", "--box", "抽屉", "--series", "E12"},
         "--series 与 --box 只能选一个\n"},
        {"divide: no input voltage", {"divide", "--out", "5"}, "请输入输入电压\n"},
        {"divide: a mode that is none",
         {"divide", "--mode", "buck", "--out", "5"},
         "--mode 的值“buck”无法识别：divider、fb、adj、gain、inverting 或 ratio\n"},
        {"led: a supply too low",
         {"led", "--supply", "3", "--forward", "2", "--current", "20", "--in-series", "3"},
         "电源电压不足以点亮每串 3 只 2\u00A0V 的 LED：电源须高于 6\u00A0V\n"},
        {"led: a rating that is none",
         {"led", "--supply", "5", "--forward", "2", "--current", "20", "--rating", "3 W"},
         "--rating 的值“3 W”无法识别：1/16、1/10、1/8、1/4、1/2、1 或 2\n"},
        {"power: neither voltage nor current", {"power", "4K7"}, std::string(neither_given_message) + "\n"},
        {"power: both", {"power", "4K7", "--voltage", "5", "--current", "1"}, std::string(both_given_message) + "\n"},
        {"divide: limits without ..",
         {"divide", "--in", "12", "--out", "5", "--limits", "1K-1M"},
         "--limits 的值“1K-1M”无法识别：下限..上限，如 1K..1M\n"},
    };
    // stderr must match exactly, and stdout must stay empty even when part of the input was valid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.code, input_refused);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, c.err);
    }
}

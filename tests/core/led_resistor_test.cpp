// The series resistor of LEDs, worked by hand: R = (Vs − n·Vf) / I exactly,
// the nearest value above (★) and either way from a series or a 元件盒,
// each value's current, power and the rating that takes twice its most;
// the lines for a supply that cannot light the string, a rating too small
// and a current that spreads wider than ±20 %; and the refusals.
#include "core/solvers/led_resistor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds a request from the boxes' texts. The fields left alone keep LedRequest's defaults, which
// the questions below show as the E24 series and a 1/4 W rating; in_series defaults to one LED per
// string.
LedRequest asked(std::string supply, std::string forward, std::string current, std::string in_series = "1")
{
    LedRequest request;
    request.supply = std::move(supply);
    request.forward = std::move(forward);
    request.current = std::move(current);
    request.in_series = std::move(in_series);
    return request;
}

// Swaps the series for a 元件盒 named 小盒. Values are in centiohms, so {8'200, 1} is one 82 Ω part.
// std::nullopt is an unknown quantity, and the worked case shows that a quantity of 0 is left out,
// so 100 Ω is never offered.
LedRequest from_box(LedRequest request, std::vector<StockValue> values)
{
    request.box = StockChoice{"小盒", std::move(values)};
    return request;
}

// Adds the spreads: tolerance is the supply's ± in percent and spread is the LED's ± in volts.
// rating is an index that the notes show as 1/8 W for 2 and 1/4 W for 3, the default.
LedRequest with(LedRequest request, std::string tolerance, std::string spread, std::string strings = "1",
                int rating = 3)
{
    request.supply_tolerance = std::move(tolerance);
    request.forward_spread = std::move(spread);
    request.strings = std::move(strings);
    request.rating = rating;
    return request;
}

// The no-break space the replies put between a number and its unit; it is built into the expected
// text so that lines compare byte for byte.
const std::string nb = "\u00A0";

struct WorkedCase {
    const char* name;
    LedRequest request;
    std::string question;
    std::vector<std::string> rows;  // the rows' lines, as the answer's text opens
};

}  // namespace

TEST(LedResistor, AnswersTheCasesWorkedByHand)
{
    // For example, 5 V over one 3.1 V LED at 20 mA gives (5 − 3.1) / 0.02 = 95 Ω, and 100 Ω gives
    // 1.9 / 100 = 19 mA and 36.1 mW. With ±5 % and ±0.2 V the current runs from (4.75 − 3.3) / 95
    // = 15.2632 mA to (5.25 − 2.9) / 95 = 24.7368 mA.
    const std::vector<WorkedCase> cases = {
        {"12 V, three red at 20 mA: 300 Ω is in E24",
         asked("12", "2.0", "20", "3"),
         "LED 限流 12" + nb + "V · 3 × 2" + nb + "V · 20" + nb + "mA · E24 · 1/4 W",
         {"精确：300" + nb + "Ω，20" + nb + "mA，120" + nb + "mW，1/4 W（1206 · MELF 0204 · 轴向 1/4 W）",
          "★向上最近（也最接近）：300" + nb + "Ω，20" + nb + "mA，120" + nb +
              "mW，1/4 W（1206 · MELF 0204 · 轴向 1/4 W）"}},
        {"5 V, blue at 20 mA: 95 Ω, ★ 100 Ω at 19 mA, 91 Ω nearest",
         asked("5", "3.1", "20"),
         "LED 限流 5" + nb + "V · 1 × 3.1" + nb + "V · 20" + nb + "mA · E24 · 1/4 W",
         {"精确：95" + nb + "Ω，20" + nb + "mA，38" + nb + "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）",
          "★向上最近：100" + nb + "Ω，19" + nb + "mA，36.1" + nb + "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）",
          "最接近：91" + nb + "Ω，20.8791" + nb + "mA，39.6703" + nb + "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）"}},
        {"95.5 Ω lies midway between 91 Ω and 100 Ω: the safe one is nearest",
         asked("5.01", "3.1", "20"),
         "LED 限流 5.01" + nb + "V · 1 × 3.1" + nb + "V · 20" + nb + "mA · E24 · 1/4 W",
         {"精确：95.5" + nb + "Ω，20" + nb + "mA，38.2" + nb + "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）",
          "★向上最近（也最接近）：100" + nb + "Ω，19.1" + nb + "mA，36.481" + nb +
              "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）"}},
        {"a 元件盒: 120 Ω above, 82 Ω nearest; a value of quantity 0 is not used",
         from_box(asked("5", "3.1", "20"), {{8'200, 1}, {10'000, 0}, {12'000, std::nullopt}}),
         "LED 限流 5" + nb + "V · 1 × 3.1" + nb + "V · 20" + nb + "mA · 我的：小盒 · 1/4 W",
         {"精确：95" + nb + "Ω，20" + nb + "mA，38" + nb + "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）",
          "★向上最近：120" + nb + "Ω，15.8333" + nb + "mA，30.0833" + nb +
              "mW，1/16 W（0402 · MELF 0204 · 轴向 1/8 W）",
          "最接近：82" + nb + "Ω，23.1707" + nb + "mA，44.0244" + nb + "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）"}},
        {"a 元件盒 with nothing above: no ★",
         from_box(asked("5", "3.1", "20"), {{4'700, std::nullopt}}),
         "LED 限流 5" + nb + "V · 1 × 3.1" + nb + "V · 20" + nb + "mA · 我的：小盒 · 1/4 W",
         {"精确：95" + nb + "Ω，20" + nb + "mA，38" + nb + "mW，1/10 W（0603 · MELF 0204 · 轴向 1/8 W）",
          "最接近：47" + nb + "Ω，40.4255" + nb + "mA，76.8085" + nb + "mW，1/4 W（1206 · MELF 0204 · 轴向 1/4 W）",
          "我的：小盒 中没有不小于 95" + nb + "Ω 的阻值"}},
        {"a supply's ±5 % and a forward spread of ±0.2 V spread each current",
         with(asked("5", "3.1", "20"), "5", "0.2"),
         "LED 限流 5" + nb + "V ±5% · 1 × 3.1" + nb + "V ±200" + nb + "mV · 20" + nb + "mA · E24 · 1/4 W",
         {"精确：95" + nb + "Ω，20" + nb + "mA（15.2632" + nb + "mA–24.7368" + nb + "mA），38" + nb +
              "mW，1/8 W（0805 · MELF 0204 · 轴向 1/8 W）",
          "★向上最近：100" + nb + "Ω，19" + nb + "mA（14.5" + nb + "mA–23.5" + nb + "mA），36.1" + nb +
              "mW，1/8 W（0805 · MELF 0204 · 轴向 1/8 W）"}},
        {"1 W across a part: a 2 W rating and its packages",
         asked("24", "2", "100", "2"),
         "LED 限流 24" + nb + "V · 2 × 2" + nb + "V · 100" + nb + "mA · E24 · 1/4 W",
         {"精确：200" + nb + "Ω，100" + nb + "mA，2" + nb + "W，超过 2 W（—）",
          "★向上最近（也最接近）：200" + nb + "Ω，100" + nb + "mA，2" + nb + "W，超过 2 W（—）"}},
    };
    for (const WorkedCase& worked : cases) {
        SCOPED_TRACE(worked.name);
        const LedReply reply = led_reply(worked.request);
        // ASSERT_TRUE returns from the test body, so a refusal prints the refusal and skips the
        // cases after it.
        ASSERT_TRUE(reply.answered()) << reply.refusal;
        EXPECT_EQ(reply.question, worked.question);
        // Only the rows' lines are checked, joined by newlines the way the text opens; whatever
        // the text holds after them is not checked here.
        std::string opening;
        for (const std::string& row : worked.rows)
            opening += (opening.empty() ? "" : "\n") + row;
        // A text shorter than the expected opening comes back whole from substr, so it fails the
        // comparison.
        EXPECT_EQ(reply.text().substr(0, opening.size()), opening) << reply.text();
    }
}

// Checks lines the notes must hold or must not hold. 12 V over three 2 V LEDs at 20 mA puts 120 mW
// in the LEDs out of 12 × 0.02 = 240 mW, which is 50 %. Two strings at ★'s 19 mA draw 38 mA and
// 190 mW, of which 2 × 3.1 × 0.019 = 117.8 mW goes to the LEDs, 62 %.
TEST(LedResistor, SaysWhatTheAnswerMeans)
{
    const struct {
        const char* name;
        LedRequest request;
        std::string line;  // a line the notes hold
        // True when the line must be among the notes; false when it must be absent, as when 1/4 W
        // already takes twice 120 mW or ±10 % lies within ±20 %.
        bool held;
    } cases[] = {
        {"the LEDs' power and the efficiency at ★'s current", asked("12", "2.0", "20", "3"),
         "LED 功率 120" + nb + "mW（★ 时），电源供 240" + nb + "mW，总电流 20" + nb + "mA，效率 50%", true},
        {"two strings: a resistor each, twice the current", with(asked("5", "3.1", "20"), "", "", "2"),
         "每串一个电阻：2 串共 2 个电阻", true},
        {"two strings' power and current", with(asked("5", "3.1", "20"), "", "", "2"),
         "LED 功率 117.8" + nb + "mW（★ 时），电源供 190" + nb + "mW，总电流 38" + nb + "mA，效率 62%", true},
        {"a rating of 1/8 W is too small for 120 mW", with(asked("12", "2.0", "20", "3"), "", "", "1", 2),
         "额定功率 1/8 W 不够 ★ 300" + nb + "Ω：需 1/4 W（按最大功率的两倍）", true},
        {"a rating of 1/4 W takes 120 mW twice", with(asked("12", "2.0", "20", "3"), "", "", "1", 3),
         "额定功率 1/4 W 不够 ★ 300" + nb + "Ω：需 1/4 W（按最大功率的两倍）", false},
        {"±23.7 % is wider than ±20 %", with(asked("5", "3.1", "20"), "5", "0.2"),
         "电流变化超过 ±20%：-23.7% 到 +23.7%；请留出更多电压余量，或用恒流驱动", true},
        {"±10 % is within ±20 %", with(asked("12", "2.0", "20", "3"), "5", ""),
         "电流变化超过 ±20%：-10% 到 +10%；请留出更多电压余量，或用恒流驱动", false},
        {"a low supply and a high forward voltage may leave it dark", with(asked("5", "2.0", "20", "2"), "10", "0.3"),
         "电源偏低、正向电压偏高时 LED 可能不亮：电源最低 4.5" + nb + "V，每串最高需 4.6" + nb + "V", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const LedReply reply = led_reply(row.request);
        ASSERT_TRUE(reply.answered()) << reply.refusal;
        // Lines are matched whole, so a note with other numbers counts as absent. In the dark
        // case, 5 V less 10 % is 4.5 V, which is below 2 × (2.0 + 0.3) = 4.6 V.
        EXPECT_EQ(std::find(reply.notes.begin(), reply.notes.end(), row.line) != reply.notes.end(), row.held)
            << reply.text();
    }
}

// A supply equal to the string's forward voltage, 2 × 3.1 = 6.2 V, is refused just like a lower
// one: the supply must be strictly above it.
TEST(LedResistor, RefusesWhatItCannotAnswer)
{
    const struct {
        const char* name;
        LedRequest request;
        std::string refusal;
    } cases[] = {
        {"a supply too low for the string", asked("5", "3.1", "20", "2"),
         "电源电压不足以点亮每串 2 只 3.1" + nb + "V 的 LED：电源须高于 6.2" + nb + "V"},
        {"a supply just equal to the string", asked("6.2", "3.1", "20", "2"),
         "电源电压不足以点亮每串 2 只 3.1" + nb + "V 的 LED：电源须高于 6.2" + nb + "V"},
        {"no supply", asked("", "3.1", "20"), "请输入电源电压"},
        {"a comma for the point", asked("3,3", "2", "20"), "电源电压请用小数点，如 3.3"},
        {"no current", asked("5", "2", "0"), "正向电流须大于 0 mA 且不超过 10 A"},
        {"half an LED", asked("5", "2", "20", "1.5"), "每串 LED 数须为整数"},
        {"no LED", asked("5", "2", "20", "0"), "每串 LED 数须为 1 到 1000"},
        {"a spread as large as the forward voltage", with(asked("5", "2", "20"), "", "2"),
         "正向电压偏差须不小于 0 V 且小于正向电压"},
        {"a supply's tolerance of 100 %", with(asked("5", "2", "20"), "100", ""), "电源误差须不小于 0% 且小于 100%"},
        {"no strings", with(asked("5", "2", "20"), "", "", "0"), "串数须为 1 到 1000"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const LedReply reply = led_reply(row.request);
        // A refusal comes with no rows and an empty question, whichever field caused it.
        EXPECT_EQ(reply.refusal, row.refusal);
        EXPECT_TRUE(reply.rows.empty());
        EXPECT_EQ(reply.question, "");
    }
}

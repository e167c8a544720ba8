// What the page 分压 shows: the choices its selectors offer, the texts typed
// into its boxes read exactly, and the answer as lines of text with the
// best divider for the drawing. The page collects texts and indices into a
// DividerRequest and shows the DividerReply; it computes nothing itself.
#pragma once

#include "core/solvers/divider.h"
#include "core/values/resistor_packages.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The boxes of the page, for a message to name and the page to mark.
enum class DividerBox {
    InputVoltage,        // 输入电压, V; for the gains optional (empty: no currents)
    OutputVoltage,       // 输出电压, V
    ReferenceVoltage,    // 参考电压, V
    PinCurrent,          // 引脚电流, µA; empty is 0
    Gain,                // 增益; for 反相增益 a sign is the circuit's and is read away
    Ratio,               // 比值
    LowerLimit,          // 总阻值下限: "1K", "4K7", or a number in the limits' unit
    UpperLimit,          // 总阻值上限; not read by the ADJ mode, which reads the next
    ReferenceTolerance,  // the reference's tolerance, %; empty is 0
    MinimumLoad,         // 最小负载电流, mA, for the ADJ mode: R1 + R2 at most Vout over it
    InputTolerance,      // 输入电压误差, %, for the divider and the gains; empty is 0
    Load,                // 负载 on the output: a resistance ("100K") or a current ("2mA"); empty is none
    R1,                  // R1 given: a value or a network ("10K+4K7", "10K∥10K"); empty is searched
    R2,
};

// The modes as the selector 计算方式 lists them, with the boxes each reads.
struct DividerModeChoice {
    DividerMode mode;
    std::string_view label;
    std::string_view tooltip;  // the mode's formula, and the parts it is for
};
inline constexpr std::array<DividerModeChoice, 6> divider_modes = {{
    {DividerMode::Divider, "分压", "Vout = Vin × R2 / (R1 + R2)"},
    {DividerMode::FeedbackAcrossR2, "反馈分压（FB，Vref 在 R2 上）",
     "开关稳压器、LDO 的 FB 脚：Vout = Vref × (1 + R1/R2) + I × R1，R1 接输出与 FB，R2 接 FB 与地"},
    {DividerMode::FeedbackAcrossR1, "可调稳压（ADJ，Vref 在 R1 上）",
     "LM317 一类三端可调稳压器：Vout = Vref × (1 + R2/R1) + I × R2，R1 接输出与 ADJ，R2 接 ADJ 与地"},
    {DividerMode::NonInvertingGain, "同相增益", "运放同相放大：增益 = 1 + R1/R2，R1 为反馈电阻，R2 接地"},
    {DividerMode::InvertingGain, "反相增益", "运放反相放大：|增益| = R1/R2，R1 为反馈电阻，R2 为输入电阻"},
    {DividerMode::Ratio, "比值", "R1 / R2"},
}};

// Whether the mode reads the box; the page hides the others.
bool uses_box(DividerMode mode, DividerBox box);

// The limits' texts before the user changes them: 1 KΩ and 1 MΩ, and the
// ADJ mode's minimum load current, 5 mA.
inline constexpr std::string_view default_lower_limit = "1K";
inline constexpr std::string_view default_upper_limit = "1M";
inline constexpr std::string_view default_minimum_load = "5";
// The ADJ mode's lower limit while the user has not typed one: 5 mA
// through R1 = Vref/R1 asks for a R1 of a few hundred ohms (240 Ω for
// 1.25 V), and a lower limit of 1 KΩ would refuse most outputs.
inline constexpr std::string_view default_adjustable_lower_limit = "100";

// What a box holds before anything is typed in a mode: each mode keeps its
// own texts, so these are where each starts.
std::string_view default_box_text(DividerMode mode, DividerBox box);

// The units a limit written as a plain number is read in; the code ("4K7")
// carries its own.
struct LimitUnit {
    std::string_view sign;
    int exponent;
};
inline constexpr std::array<LimitUnit, 3> limit_units = {{{"Ω", 0}, {"KΩ", 3}, {"MΩ", 6}}};

// The power each leg may take: the choices of 额定功率, the common ratings
// from 1/16 W to 1 W.
inline constexpr std::span<const CommonRating, 6> power_ratings = std::span(common_ratings).first<6>();
inline constexpr int default_power_rating = 2;  // 1/8 W

// The resistors' tolerance: choice 0 is the series' usual one, choices 1 to
// 8 the eight tolerances a band can show, in hundredths of a percent.
inline constexpr std::array<int, 8> band_tolerances = {5, 10, 25, 50, 100, 200, 500, 1000};
inline constexpr int tolerance_choice_count = 1 + int(band_tolerances.size());

// The usual tolerance of a series choice: E3 and E6 ±20 %, E12 ±10 %, E24
// ±5 %, E48 ±2 %, E96 and E24+E96 ±1 %, E192 ±0.5 %. A choice past the
// series is a 元件盒, whose parts' tolerance is not known: taken as ±5 %,
// the commonest, and said so.
int usual_tolerance(int series);
inline constexpr int box_tolerance = 500;

// The tolerance of a choice for a series, in hundredths of a percent.
int chosen_tolerance(int series, int choice);

// How the tolerance selector writes a choice: "±5%" for a band's, and
// "系列常用（±5%）" for choice 0 with the series' usual one ("元件盒按 ±5%"
// for a 元件盒).
std::string tolerance_choice_text(int series, int choice);

// Everything the page hands over: the boxes' texts as typed (full-width
// digits allowed), the selectors' indices.
struct DividerRequest {
    DividerMode mode = DividerMode::Divider;
    std::string input_voltage;
    std::string output_voltage;
    std::string reference_voltage;
    std::string pin_current;
    std::string gain;
    std::string ratio;
    std::string lower_limit = std::string(default_lower_limit);
    std::string upper_limit = std::string(default_upper_limit);
    std::string reference_tolerance;
    std::string minimum_load = std::string(default_minimum_load);
    std::string input_tolerance;
    std::string load;
    std::string r1;  // R1 and R2 given, as typed; empty: searched
    std::string r2;
    int limit_unit = 0;                       // index into limit_units
    int series = default_divider_series;      // index into divider_series_names; past it a 元件盒
    std::optional<StockChoice> box;           // the 元件盒 chosen, whose parts the answer uses
    int tolerance = 0;                        // choice, as for chosen_tolerance
    int power_rating = default_power_rating;  // index into power_ratings

    friend bool operator==(const DividerRequest&, const DividerRequest&) = default;
};

// What the drawing shows: a divider, where Vin/Vout/Vref sit (the mode) and
// the tolerance of every part, in hundredths of a percent.
struct DividerDrawing {
    DividerMode mode;
    Divider divider;
    int tolerance;
};

// The histogram of a line's quantity over its parts' tolerances
// (divider_spread.h), in the quantity's unit (V, or the gain or ratio),
// with the marks it carries and its figures in words for a screen reader.
struct SpreadDrawing {
    std::vector<std::size_t> counts;
    double low = 0, high = 0;  // the ends of the bins
    double mean = 0, sigma = 0;
    double target = 0;
    double worst_low = 0, worst_high = 0;
    // "输出分布（各电阻在 ±5% 内均匀，10 万次）：平均 3.3 V，σ 29.1 mV，±3σ 3.21 V … 3.39 V，目标 3.3 V"
    std::string words;
};

// One answer, its columns written out.
struct DividerLine {
    std::string label;  // "两个", "三个", "四个"
    Divider divider;
    bool recommended = false;  // ★
    std::string r1;            // "68 KΩ ∥ 20 KΩ（15.4545 KΩ）"
    std::string r2;
    std::string made;      // "输出 3.3 V", "增益 11", "比值 0.5"
    std::string error;     // "精确", "-0.0878%"
    std::string currents;  // "I1 = 2.45098 mA，I2 = 2.50098 mA"; empty without a voltage to drive them
    // "P1 = 3.95745 W，P2 = 1.04167 W", each part's own in a leg of two
    // ("P1 = 172.8 mW + 115.2 mW"); empty as the currents.
    std::string powers;
    // "R1 超过额定功率 1/8 W", "R1 的 300 Ω 超过额定功率 1/4 W", or the minimum
    // load missed; empty when none.
    std::string warning;
    // "带负载 3.21 V，-2.73%": the divider's output with the load; empty without one.
    std::string loaded;
    bool over_rating = false;  // a part takes more than 额定功率
    bool load_moves = false;   // the load moves the output by more than the tolerance
    // Its parts, its error (made − wanted) / wanted, and whether `divider`
    // holds it for the drawing (a line of given legs: one part or two joined a leg).
    int part_count = 0;
    double relative_error = 0;
    bool drawn = true;
    SpreadDrawing spread;
    bool under_load = false;  // R1 carries less than the minimum load current
    std::string worst_case;   // this answer's output and part powers at the tolerances' corners

    // "★两个：R1 = …，R2 = …；输出 3.3 V，精确；I1 = …；P1 = …；R1 超过…".
    std::string text() const;
};

struct DividerReply {
    // A short line saying what is wrong with the input, empty when answered;
    // `box` is the box it is about, when it is about one.
    std::string message;
    std::optional<DividerBox> box;
    // The best with two, three and four parts, fewest first, leaving out a
    // count that none fits and one that only repeats an answer with fewer
    // parts (no smaller error); `notes` names those in a line each.
    std::vector<DividerLine> lines;
    std::vector<std::string> notes;
    std::optional<std::size_t> recommended;  // the line marked ★
    // The question answered, in one line that opens the answer and its copy:
    // "分压 12 V → 5 V · E24 · 1 KΩ–1 MΩ"; empty without an answer.
    std::string question;
    DividerMode mode = DividerMode::Divider;
    int tolerance = 0;

    bool answered() const { return message.empty(); }
    // The drawing of a line.
    DividerDrawing drawing(std::size_t line) const;
    // The line whose worst case the answer shows: `chosen` if it is one, else ★'s.
    std::optional<std::size_t> shown_line(std::optional<std::size_t> chosen = std::nullopt) const;
    // The worst case of that line, or "最坏情况：无".
    std::string worst_case(std::optional<std::size_t> chosen = std::nullopt) const;
    // The lines, the notes and the worst case joined by "\n"; or the message.
    std::string text(std::optional<std::size_t> chosen = std::nullopt) const;
};

DividerReply divider_reply(const DividerRequest& request);

// For a 元件盒: the message when none of its values can be used; the start
// of the note naming the values the search cannot hold; the note for a
// count that no divider within the limits and the quantities makes.
inline constexpr std::string_view box_beyond_divider_message = "1 Ω 以下或超过 10 MΩ 的阻值无法用于分压，未用：";

// What the page 分压 shows: the choices its selectors offer, the texts typed
// into its boxes read exactly, and the answer as lines of text with the
// best divider for the drawing. The page collects texts and indices into a
// DividerRequest and shows the DividerReply; it computes nothing itself.
#pragma once

#include "core/solvers/divider.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The boxes of the page, for a message to name and the page to mark.
enum class DividerBox {
    InputVoltage,        // 输入电压, V
    OutputVoltage,       // 输出电压, V
    ReferenceVoltage,    // 参考电压, V
    PinCurrent,          // 引脚电流, µA; empty is 0
    Gain,                // 增益
    Ratio,               // 比值
    LowerLimit,          // 总阻值下限, as 编辑框1 takes it: "1K", "4K7", "220"
    UpperLimit,          // 总阻值上限
    ReferenceTolerance,  // the reference's tolerance, %; empty is 0
};

// The modes as the selector 计算方式 lists them, with the boxes each reads.
struct DividerModeChoice {
    DividerMode mode;
    std::string_view label;
};
inline constexpr std::array<DividerModeChoice, 6> divider_modes = {{
    {DividerMode::Divider, "分压"},
    {DividerMode::FeedbackAcrossR2, "稳压反馈（参考在 R2 上）"},
    {DividerMode::FeedbackAcrossR1, "稳压反馈（参考在 R1 上）"},
    {DividerMode::NonInvertingGain, "同相增益"},
    {DividerMode::InvertingGain, "反相增益"},
    {DividerMode::Ratio, "比值"},
}};

// Whether the mode reads the box; the page hides or disables the others.
// The two limits are read in every mode.
bool uses_box(DividerMode mode, DividerBox box);

// The references offered to pick, in volts, as the box shows them.
inline constexpr std::array<std::string_view, 10> reference_voltages = {
    "0.5", "0.6", "0.7", "0.8", "1.0", "1.2", "1.21", "1.24", "1.25", "2.495",
};

// The limits' texts before the user changes them: 1 KΩ and 1 MΩ.
inline constexpr std::string_view default_lower_limit = "1K";
inline constexpr std::string_view default_upper_limit = "1M";

// The resistors' tolerance: choice 0 is the series' usual one, choices 1 to
// 8 the eight tolerances a band can show, in hundredths of a percent.
inline constexpr std::array<int, 8> band_tolerances = {5, 10, 25, 50, 100, 200, 500, 1000};
inline constexpr int tolerance_choice_count = 1 + int(band_tolerances.size());

// The usual tolerance of a series choice: E3 and E6 ±20 %, E12 ±10 %, E24
// ±5 %, E48 ±2 %, E96 and E24+E96 ±1 %, E192 ±0.5 %.
int usual_tolerance(int series);

// The tolerance of a choice for a series, in hundredths of a percent.
int chosen_tolerance(int series, int choice);

// How the tolerance selector writes a choice: "±5%" for a band's, and
// "系列常用（±5%）" for choice 0 with the series' usual one.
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
    int series = default_divider_series;  // index into divider_series_names
    int tolerance = 0;                    // choice, as for chosen_tolerance
};

// What the drawing shows: the best divider, where Vin/Vout/Vref sit (the
// mode) and the tolerance of every part, in hundredths of a percent.
struct DividerDrawing {
    DividerMode mode;
    Divider divider;
    int tolerance;
};

struct DividerReply {
    // A short line saying what is wrong with the input, empty when answered;
    // `box` is the box it is about, when it is about one.
    std::string message;
    std::optional<DividerBox> box;
    // The best with two, three and four parts, one line each (or a line that
    // says none fits the limits); the best of all marked with ★.
    std::array<std::string, 3> lines;
    // The worst case of the best of all, or a line saying there is none.
    std::string worst_case;
    // The best of all; none when none fits the limits.
    std::optional<DividerDrawing> drawing;

    bool answered() const { return message.empty(); }
    // The answer's four lines joined by "\n", or the message.
    std::string text() const;
};

DividerReply divider_reply(const DividerRequest& request);

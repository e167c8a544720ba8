// What the page 阻值组合 shows: the target read from its box in the unit of
// its selector by the one reader of typed values (core/values/typed_value.h),
// and the best combination of each count as a line of text, using none of
// the values of the box 不用的阻值, under the question in one line.
#pragma once

#include "core/solvers/combination.h"
#include "core/markings/choices.h"
#include "core/values/standard_series.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The messages for a target that cannot be answered.
inline constexpr std::string_view empty_target_message = "请输入目标阻值";
inline constexpr std::string_view unreadable_target_message = "无法识别的目标阻值";
inline constexpr std::string_view target_range_message = "目标阻值须大于 0 Ω 且不超过 30 MΩ";
inline constexpr std::string_view target_digits_message = "目标阻值最多 24 位有效数字、32 位小数";
inline constexpr std::string_view no_unit_message = "请先选择单位";

// A target read exactly from plain decimal text in ohms ("4300", "0.47"), or
// the message that says why it cannot be answered. Targets keep at most 24
// significant figures and 32 decimal places, so that every error compares in
// 256 bits.
struct TargetReading {
    std::optional<Target> target;
    std::string_view message;
};
TargetReading target_from_ohms_text(std::string_view ohms);

// The answer for the text of the target box, with the unit chosen beside
// it, the series chosen and the text of the box
// 不用的阻值: the lines of the answer, or a message for a target that has
// none, a list with a text that is not a value, or a list that leaves out
// every part.
// The rows hold the same lines cut into columns, for a table.
struct CombinationRow {
    std::string label;  // "★两个并联"
    std::string parts;  // "10 KΩ ∥ 10 KΩ"
    std::string made;   // "5 KΩ"; empty for a single part, which makes itself
    std::string error;  // "精确", "+0.233%"
};
struct CombinationReply {
    bool answered;
    std::string text;  // the answer's lines, joined by "\n"; or the message
    std::vector<CombinationRow> rows;
    std::string note;  // beside an answer: the values of a 元件盒 it could not use
    // The question answered, in one line that opens the answer and its
    // copy: "目标 3.3 KΩ · E24 · 不用 4.7 KΩ"; empty without an answer.
    std::string question;
};
// No unit chosen is the message no_unit_message.
CombinationReply combination_reply(std::string_view typed, std::optional<Unit> unit, const StandardSeries& series,
                                   std::string_view left_out = {});

// The line for a box of which no value can be used (all used up, left out
// or beyond the search), and the one on a count that the box cannot make
// ("元件盒中的阻值不够三个"); the start of the note that names values
// beyond the search, which the answer leaves out.
inline constexpr std::string_view nothing_in_stock_message = "该元件盒中没有可用的阻值";
inline constexpr std::string_view too_few_parts_message = "元件盒中的阻值不够";
inline constexpr std::string_view too_large_left_out_message = "超过 10 MΩ 的阻值无法参与组合，未用：";
// The answer from the box's values, each used at most as many times as its
// quantity allows; the rest as for a series, ★ by the best of all since a
// box's tolerance is not known.
CombinationReply combination_reply(std::string_view typed, std::optional<Unit> unit, const StockChoice& box,
                                   std::string_view left_out = {});

// The line that refuses a box of more than largest_box_for_tools values,
// or the empty text for a box the tools can search.
std::string too_large_box_refusal(const StockChoice& box);

// Values written in order, "22 MΩ、1 GΩ": those a 元件盒's answer leaves out.
std::string values_list_text(std::span<const Centiohms> values);

// One line of the answer: "两个并联：10 KΩ ∥ 10 KΩ = 5 KΩ，精确", and its columns.
std::string combination_line(std::string_view label, const Combination& combination, const Target& target);
CombinationRow combination_row(std::string_view label, const Combination& combination, const Target& target);
std::string combination_line(const CombinationRow& row);

// (made − target) / target in percent with its sign, to three significant
// figures ("+0.233%", "-9.3%"), or "精确" when the made value is the target.
std::string error_text(const Fraction& made, const Target& target);

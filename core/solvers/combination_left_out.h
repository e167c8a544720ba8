// The values typed into the box 不用的阻值 of the page 阻值组合: parts the user
// does not have, which no answer may use. The box takes what 编辑框1 takes,
// in the unit of 组合框2 or as the code ("4K7"), several values separated by
// blanks, commas or the Chinese comma "，".
#pragma once

#include "core/solvers/combination.h"

#include <string>
#include <string_view>
#include <vector>

// The start of the line that names a text of the box that is not a value.
inline constexpr std::string_view unreadable_left_out_message = "不用的阻值中无法识别：";
// The line for a list that leaves out every part of the series.
inline constexpr std::string_view everything_left_out_message = "该系列的阻值全部不用，无从组合";

// The values read from the box, in centiohms: those that can be a part
// (whole centiohms); a value that cannot ("0.001") is read and leaves out
// nothing. Or, for a text that is not a value (a word, 0 or below, the code
// not complete), the message that names it, and no values.
struct LeftOutReading {
    std::vector<Centiohms> values;
    std::string message;
};
LeftOutReading read_left_out(std::string_view typed, int unit_exponent);

// Values of a 元件盒 as text: read as the box 添加阻值 takes them (what
// 编辑框1 takes, in the unit of the page's selector or as the code "4K7",
// each optionally followed by ×N or *N for a quantity), and written back as
// the code, in plain ohms, or with their unit.
#pragma once

#include "core/parts/part_box.h"
#include "core/values/standard_series.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One value, as every tool's box reads it (core/values/typed_value.h: "4K7",
// "10k", "4.7KΩ"), in exact centiohms; or the line that says
// why it cannot be held ("4.701" is finer than 0.01 Ω, "2000M" above 1 GΩ,
// "abc" no value at all).
struct ValueReading {
    std::optional<Centiohms> value;
    std::string refusal;
};
ValueReading read_part_value(std::string_view text, int unit_exponent);

// A line of values separated by blanks, commas or "，", each optionally
// followed by ×N or *N ("4K7×20, 10K*50", "4K7 ×20" too). Either every
// value of the line, or none and the line that names the first text that
// is not one.
struct ValuesReading {
    std::vector<PartValue> values;
    std::string refusal;
};
ValuesReading read_part_values(std::string_view typed, int unit_exponent);

// "4,7K" is 4.7 KΩ to much of the world and two values to a list: a comma
// between a plain number and figures with a unit letter (K, M, R, Ω) is
// refused wherever values are read, with the line that says how to write
// either. The empty text when there is no such comma.
std::string decimal_comma_refusal(std::string_view text);

// A quantity as typed: digits only, 0 to largest_quantity.
std::optional<std::int64_t> read_quantity(std::string_view text);

// The value as the code (core/values/resistor_code.h): 4K7, R47, 470R, 1M, 1K05, 1000M.
std::string part_code(Centiohms value);
// The value in ohms, plain decimal: "4700", "0.47".
std::string ohms_text(Centiohms value);
// Plain decimal ohms ("4700", "0.47", "0.470") as centiohms; none for any
// other text, a value finer than 0.01 Ω or one too large for centiohms.
std::optional<Centiohms> centiohms_from_ohms(std::string_view ohms);
// The value with its unit, as every tool writes values of parts, a no-break
// space before the unit: "4.7 KΩ", "0.47 Ω".
std::string part_value_text(Centiohms value);

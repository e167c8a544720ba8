// What the two combo boxes choose: 组合框1 the resistor every conversion
// uses, 组合框2 the unit that resistances are shown and typed in.
#pragma once

#include "core/markings/controls.h"

#include <array>
#include <optional>
#include <string_view>

// The band counts of the resistors in the order 组合框1 lists them.
inline constexpr std::array<int, 3> band_counts = {4, 5, 6};

struct Unit {
    std::string_view sign;  // 组合框2's item
    double factor;          // ohms per unit
    int exponent;           // the factor as a power of ten
};

// The units in the order 组合框2 lists them.
inline constexpr std::array<Unit, 3> units = {{
    {"Ω", 1, 0},
    {"KΩ", 1000, 3},
    {"MΩ", 1000000, 6},
}};

// The band count (4, 5 or 6) of the resistor chosen in 组合框1; none without a choice.
std::optional<int> chosen_band_count(const Controls& controls);

// The unit chosen in 组合框2, and its ohms per unit; none without a choice.
std::optional<Unit> chosen_unit(const Controls& controls);
std::optional<double> chosen_unit_factor(const Controls& controls);

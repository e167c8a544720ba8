// What the two combo boxes choose: 组合框1 the resistor every conversion
// uses, 组合框2 the unit that resistances are shown and typed in.
#pragma once

#include "core/controls.h"

#include <array>
#include <optional>

// The band counts of the resistors in the order 组合框1 lists them.
inline constexpr std::array<int, 2> band_counts = {4, 5};

// Ohms per unit in the order 组合框2 lists them: Ω, KΩ, MΩ.
inline constexpr std::array<double, 3> unit_factors = {1, 1000, 1000000};

// The band count (4 or 5) of the resistor chosen in 组合框1; none without a choice.
std::optional<int> chosen_band_count(const Controls& controls);

// The ohms per unit of the unit chosen in 组合框2; none without a choice.
std::optional<double> chosen_unit_factor(const Controls& controls);

// Writing bands from a resistance: the number typed into 编辑框1 becomes the
// digit bands and the multiplier band of the resistor chosen in 组合框1.
#pragma once

#include "core/markings/app_state.h"
#include "core/markings/controls.h"

#include <cstdint>
#include <string_view>

inline constexpr std::string_view empty_resistance_message = "请输入需要计算的阻值！";
inline constexpr std::string_view invalid_resistance_message = "非法数值，请重新输入";

// The key handler of 编辑框1; acts on Enter only. Converts the text to ohms by
// the unit of 组合框2, or by its own letter ("4K7", see resistance_text.h),
// into typed_resistance, tests it against the range of the chosen resistor and
// paints it, or shows one of the two messages above.
void resistance_key_down(AppState& state, Controls& controls, std::int32_t key_code);

// Whether the 4-, 5- or 6-band resistor takes a resistance in ohms: the
// range test of Enter in 编辑框1, whose failure shows
// invalid_resistance_message. 0.1 Ω to 99999999 Ω on the 4-band resistor,
// 1 Ω to 999999999 Ω on the 5- and 6-band ones, both widened by
// match_epsilon; NaN fails.
bool resistor_holds(int band_count, double ohms);

// Paints the digit bands and the multiplier band of the 4-, 5- or 6-band
// resistor from typed_resistance, which the caller has tested against its range.
// Digits are cut, never rounded: 1.234 KΩ becomes 12 × 100 Ω.
void encode_resistance(AppState& state, Controls& controls, int band_count);

// Set picked_name and picked_colour to the colour of the digit 0..9, or of the
// multiplier 0.01..1000000, within match_epsilon of the value; without a match
// both keep what they hold.
void colour_for_digit(AppState& state, double digit);
void colour_for_multiplier(AppState& state, double multiplier);
